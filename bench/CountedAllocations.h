#pragma once
// Every heap allocation the bench binary makes, through operator new or the C allocator (ours or
// a library's), is counted, so that a bench can tell how many a frame makes: read the count
// before and after. While a recording is open, the calling thread's allocations also leave their
// call stacks, so that a bench can say where the ones it counted came from.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Allocations made so far by the calling thread.
[[nodiscard]] std::int64_t AllocationsSoFar();

// The counting itself, checked before a count is believed: each way of asking for memory must add
// one to the calling thread's count, and a recording must keep the call. Empty when it holds, else
// what is wrong.
[[nodiscard]] std::string CountingFault();

// How an allocation was asked for.
enum class AllocationKind : std::uint8_t { New, Malloc, Calloc, Realloc, Aligned };

// One recorded allocation: its kind, size and the return addresses of its callers, innermost
// first (the counting functions themselves left out).
struct AllocationSite {
    static constexpr int kMaxDepth = 24;
    AllocationKind kind = AllocationKind::New;
    std::size_t size = 0;
    int depth = 0;
    std::array<void*, kMaxDepth> callers{};
};

// Records the calling thread's allocations from now on, the first kMaxRecorded of them, in storage
// kept for it (recording allocates nothing). One thread records at a time.
void StartRecordingSites();
// Stops the recording and returns what it holds (valid until the next start).
std::span<const AllocationSite> StopRecordingSites();
// Allocations the last recording saw but had no room to keep.
[[nodiscard]] std::int64_t SitesLeftOut();
inline constexpr int kMaxRecorded = 512;

// How many of the recorded sites have a caller whose function name starts with one of `prefixes`
// (a namespace or a class: "app::Autopilot::").
[[nodiscard]] std::int64_t SitesThrough(std::span<const AllocationSite> sites,
                                        std::span<const std::string_view> prefixes);

// The recorded sites grouped by call stack, most frequent first: "N x kind size B: f <- g <- ...",
// the function names read from the binaries' symbol tables. `frames` callers a line shows.
[[nodiscard]] std::vector<std::string> DescribeSites(std::span<const AllocationSite> sites,
                                                     int frames);

}  // namespace bench
