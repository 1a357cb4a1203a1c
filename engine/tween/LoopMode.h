#pragma once
// How a tween goes on after a pass. Once plays one pass, the default when none is chosen. PingPong
// plays forward, then backward, and so on. Every other value, Unset included (a scene field nobody
// set), starts again from the start value after each pass. The repeating modes go on without end
// unless a pass count is given.
#include <cstdint>

namespace engine {

enum class LoopMode : std::uint8_t {
    Unset,
    Once,
    Restart,
    PingPong,
};

}  // namespace engine
