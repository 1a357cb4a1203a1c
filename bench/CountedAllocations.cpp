// The replaceable global allocation functions and the C allocator's entry points, counting per
// thread: every block the bench binary asks for, from our code or a library's, through operator
// new or malloc. Both go to glibc's own allocator underneath, so a new is counted once, not again
// in the malloc it would otherwise call. The count is the calling thread's own, so that the
// transfer thread's and the log writers' work is not put down to the frame.
//
// Sections: counting and recording; what a recording shows; the C allocator; operator new and
// delete.
#include "bench/CountedAllocations.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

// ---- counting and recording ----

// Plain data in the static TLS block: usable from the first malloc of a thread on.
thread_local std::int64_t t_allocations = 0;
thread_local bool t_recording = false;
thread_local bool t_inRecord = false;  // backtrace's own first call may allocate

// The one recording: only the thread that opened it writes here.
std::array<bench::AllocationSite, bench::kMaxRecorded> g_sites;
int g_recorded = 0;
std::int64_t g_leftOut = 0;

// Frames of a recorded stack that are the counting itself: Count and the entry point that called
// it (Allocate is always inlined into its operator new).
constexpr int kCountingFrames = 2;

[[gnu::noinline]] void Count(bench::AllocationKind kind, std::size_t size) {
    ++t_allocations;
    if (!t_recording || t_inRecord) return;
    t_inRecord = true;
    if (g_recorded < bench::kMaxRecorded) {
        bench::AllocationSite& site = g_sites[static_cast<std::size_t>(g_recorded++)];
        std::array<void*, bench::AllocationSite::kMaxDepth + kCountingFrames> frames;
        const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
        site.kind = kind;
        site.size = size;
        site.depth = std::max(depth - kCountingFrames, 0);
        std::copy_n(frames.begin() + kCountingFrames, site.depth, site.callers.begin());
    } else {
        ++g_leftOut;
    }
    t_inRecord = false;
}

[[gnu::always_inline]] inline void* Allocate(std::size_t size) {
    Count(bench::AllocationKind::New, size);
    if (void* p = __libc_malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

[[gnu::always_inline]] inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count(bench::AllocationKind::Aligned, size);
    if (void* p = __libc_memalign(static_cast<std::size_t>(align), size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// ---- what a recording shows ----

const char* KindName(bench::AllocationKind kind) {
    switch (kind) {
        case bench::AllocationKind::New:
            return "new";
        case bench::AllocationKind::Malloc:
            return "malloc";
        case bench::AllocationKind::Calloc:
            return "calloc";
        case bench::AllocationKind::Realloc:
            return "realloc";
        case bench::AllocationKind::Aligned:
            return "aligned";
    }
    return "?";
}

// A demangled name cut down to what reads in a line: template arguments and parameter lists
// dropped ("std::vector<>::_M_realloc_insert").
std::string ShortName(std::string name) {
    std::string out;
    int angle = 0, paren = 0;
    for (char c : name) {
        if (c == '<') {
            if (angle++ == 0 && paren == 0) out += "<>";
        } else if (c == '>') {
            angle = std::max(angle - 1, 0);
        } else if (c == '(') {
            ++paren;
        } else if (c == ')') {
            paren = std::max(paren - 1, 0);
        } else if (angle == 0 && paren == 0) {
            out += c;
        }
    }
    // "operator<" and "operator()" lose their own brackets this way; the rest reads.
    return out.empty() ? name : out;
}

std::string Demangled(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : mangled;
    std::free(text);
    return name;
}

// The function of each address: the executable's from its full symbol table (addr2line, which
// knows functions with internal linkage too), a library's from its dynamic symbols.
std::map<void*, std::string> FunctionNames(std::span<const bench::AllocationSite> sites,
                                           int frames) {
    std::map<void*, std::string> names;
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&Count), &self);
    std::vector<void*> inSelf;
    for (const bench::AllocationSite& site : sites)
        for (int i = 0; i < std::min(site.depth, frames); ++i) {
            void* address = site.callers[static_cast<std::size_t>(i)];
            if (names.contains(address)) continue;
            Dl_info info{};
            if (dladdr(address, &info) == 0) {
                names[address] = "?";
            } else if (info.dli_fbase == self.dli_fbase) {
                names[address] = "?";
                inSelf.push_back(address);
            } else {
                const std::string library = info.dli_fname ? info.dli_fname : "?";
                names[address] =
                    (info.dli_sname ? ShortName(Demangled(info.dli_sname)) : std::string("?")) +
                    " [" + library.substr(library.rfind('/') + 1) + "]";
            }
        }
    // In batches, so that a command line stays short.
    for (std::size_t from = 0; from < inSelf.size(); from += 64) {
        const std::size_t to = std::min(inSelf.size(), from + 64);
        std::string command = "addr2line -C -f -e /proc/" + std::to_string(getpid()) + "/exe";
        for (std::size_t i = from; i < to; ++i) {
            // A return address is the instruction after the call: look up the call itself.
            const auto offset = reinterpret_cast<std::uintptr_t>(inSelf[i]) -
                                reinterpret_cast<std::uintptr_t>(self.dli_fbase) - 1;
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(offset));
            command += hex;
        }
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) break;
        char line[4096];
        // Two lines an address: the function, then its file and line.
        for (std::size_t i = from; i < to && std::fgets(line, sizeof line, pipe); ++i) {
            std::string function = line;
            while (!function.empty() && (function.back() == '\n' || function.back() == '\r'))
                function.pop_back();
            names[inSelf[i]] = ShortName(function);
            if (!std::fgets(line, sizeof line, pipe)) break;
        }
        pclose(pipe);
    }
    return names;
}

}  // namespace

std::int64_t bench::AllocationsSoFar() {
    return t_allocations;
}

void bench::StartRecordingSites() {
    // glibc's first backtrace loads the unwinder, allocating: done here, before the recording.
    std::array<void*, 4> warm;
    backtrace(warm.data(), static_cast<int>(warm.size()));
    g_recorded = 0;
    g_leftOut = 0;
    t_recording = true;
}

std::span<const bench::AllocationSite> bench::StopRecordingSites() {
    t_recording = false;
    return {g_sites.data(), static_cast<std::size_t>(g_recorded)};
}

std::int64_t bench::SitesLeftOut() {
    return g_leftOut;
}

std::int64_t bench::SitesThrough(std::span<const AllocationSite> sites,
                                 std::span<const std::string_view> prefixes) {
    const std::map<void*, std::string> names = FunctionNames(sites, AllocationSite::kMaxDepth);
    return std::count_if(sites.begin(), sites.end(), [&](const AllocationSite& site) {
        for (int i = 0; i < site.depth; ++i) {
            const std::string& name = names.at(site.callers[static_cast<std::size_t>(i)]);
            for (const std::string_view prefix : prefixes)
                if (name.starts_with(prefix)) return true;
        }
        return false;
    });
}

std::vector<std::string> bench::DescribeSites(std::span<const AllocationSite> sites, int frames) {
    const std::map<void*, std::string> names = FunctionNames(sites, frames);
    struct Group {
        int count = 0;
        std::size_t smallest = SIZE_MAX, largest = 0;
    };
    std::map<std::string, Group> groups;
    for (const AllocationSite& site : sites) {
        std::string stack = KindName(site.kind);
        stack += ' ';
        for (int i = 0; i < std::min(site.depth, frames); ++i) {
            if (i > 0) stack += " <- ";
            stack += names.at(site.callers[static_cast<std::size_t>(i)]);
        }
        Group& group = groups[stack];
        ++group.count;
        group.smallest = std::min(group.smallest, site.size);
        group.largest = std::max(group.largest, site.size);
    }
    std::vector<std::pair<std::string, Group>> ordered(groups.begin(), groups.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    std::vector<std::string> lines;
    for (const auto& [stack, group] : ordered) {
        const std::string size =
            group.smallest == group.largest
                ? std::to_string(group.smallest) + " B"
                : std::to_string(group.smallest) + "-" + std::to_string(group.largest) + " B";
        const auto space = stack.find(' ');
        lines.push_back(std::to_string(group.count) + " x " + stack.substr(0, space) + " " + size +
                        ": " + stack.substr(space + 1));
    }
    return lines;
}

std::string bench::CountingFault() {
    const auto adds = [](auto&& allocate) {
        const std::int64_t before = AllocationsSoFar();
        allocate();
        return AllocationsSoFar() - before;
    };
    // Through volatile pointers, so that the compiler cannot leave out a pair it sees.
    static void* volatile kept = nullptr;
    if (adds([] { kept = new int(1); }) != 1) return "operator new is not counted";
    delete static_cast<int*>(kept);
    if (adds([] { kept = std::malloc(24); }) != 1) return "malloc is not counted";
    if (adds([] { kept = std::realloc(kept, 4096); }) != 1) return "realloc is not counted";
    std::free(kept);
    if (adds([] { kept = std::calloc(3, 8); }) != 1) return "calloc is not counted";
    std::free(kept);
    if (adds([] { std::free(strdup("counted")); }) != 1) return "a library's malloc is not counted";
    struct alignas(64) Wide {
        char bytes[64];
    };
    if (adds([] { kept = new Wide(); }) != 1) return "aligned operator new is not counted";
    delete static_cast<Wide*>(kept);
    StartRecordingSites();
    kept = new int(2);
    const auto sites = StopRecordingSites();
    delete static_cast<int*>(kept);
    if (sites.size() != 1 || sites[0].size != sizeof(int) || sites[0].depth == 0)
        return "a recording does not keep the allocation it saw";
    return {};
}

// ---- the C allocator ----
extern "C" {
void* malloc(std::size_t size) {
    Count(bench::AllocationKind::Malloc, size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count(bench::AllocationKind::Calloc, count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count(bench::AllocationKind::Realloc, size);
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count(bench::AllocationKind::Aligned, size);
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count(bench::AllocationKind::Aligned, size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    Count(bench::AllocationKind::Aligned, size);
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}

// ---- operator new and delete ----
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
