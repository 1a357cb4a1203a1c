#pragma once
// Every heap allocation the bench binary makes, through operator new or the C allocator (ours or
// a library's), is counted, so that a bench can tell how many a frame makes: read the count
// before and after.
#include <cstdint>

namespace bench {

// Allocations made so far by the calling thread.
[[nodiscard]] std::int64_t AllocationsSoFar();

}  // namespace bench
