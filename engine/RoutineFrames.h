#pragma once
// Where the frames of step routines live. A routine's frame is made when it starts and freed when
// it ends, and the game starts routines in steady play (a vibration pattern for every item taken):
// freed frames are kept, by size, for the next routines of that size, so starting one allocates
// nothing once a few of its kind have run. Each thread keeps its own.
#include <cstddef>

namespace engine {

[[nodiscard]] void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine
