#pragma once
// The ease curves a tween can follow: a map from the elapsed fraction of a pass (0..1) to the
// fraction of the way from the start value to the end value.
//
// Every curve but two runs from exactly 0 at 0 to exactly 1 at 1 (back, elastic and spring
// overshoot on the way). Shake and Punch swing around the start value and settle back on it: they
// are 0 at both ends, and the end value only gives the size and direction of the swing.
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Unset,  // a field nobody set: follows Linear
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    Shake,
    Punch,
};

// The eased fraction for `t`; t is clamped to [0, 1] first, and a NaN counts as 0.
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
