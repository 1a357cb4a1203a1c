#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" curve; the "out" curve is the same motion played backwards in
// time (1 - in(1 - t)) and "in-out" runs the in curve over the first half and the out curve over
// the second. Bounce is the exception in shape only: its natural form is the out curve.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float ElasticIn(float t) {
    constexpr float c = 2 * kPi / 3;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c);
}

float BackIn(float t) {
    constexpr float c1 = 1.70158f;
    return (c1 + 1) * t * t * t - c1 * t * t;
}

enum class Shape : std::uint8_t { In, Out, InOut };

float InCurve(Ease e, float t) {
    switch (e) {
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::InCirc:
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::InBack:
            return BackIn(t);
        case Ease::InElastic:
            return ElasticIn(t);
        default:
            return t;
    }
}

// The families are laid out in groups of three (In, Out, InOut) from InQuad to InOutElastic.
constexpr int kFirstFamily = static_cast<int>(Ease::InQuad);
constexpr int kLastFamily = static_cast<int>(Ease::InOutElastic);

float FamilyCurve(Ease e, float t) {
    const int offset = static_cast<int>(e) - kFirstFamily;
    const auto in = static_cast<Ease>(kFirstFamily + offset / 3 * 3);
    switch (static_cast<Shape>(offset % 3)) {
        case Shape::In:
            return InCurve(in, t);
        case Shape::Out:
            return 1 - InCurve(in, 1 - t);
        case Shape::InOut:
            return t < 0.5f ? InCurve(in, 2 * t) / 2 : 1 - InCurve(in, 2 - 2 * t) / 2;
    }
    return t;
}

// A spring released toward the end value: it overshoots by about a quarter and settles in
// shrinking swings, landing exactly on 1.
float Spring(float t) {
    return 1 - (1 - t) * std::exp(-4 * t) * std::cos(4.5f * kPi * t);
}

// Swings around the start value that die away by the end: a punch makes two, a shake five.
float Swing(float t, float swings) {
    return std::sin(2 * kPi * swings * t) * (1 - t);
}

}  // namespace

float EaseValue(Ease ease, float t) {
    const bool returns = ease == Ease::Shake || ease == Ease::Punch;
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return returns ? 0 : 1;
    const int index = static_cast<int>(ease);
    if (index >= kFirstFamily && index <= kLastFamily) return FamilyCurve(ease, t);
    switch (ease) {
        case Ease::Spring:
            return Spring(t);
        case Ease::Shake:
            return Swing(t, 5);
        case Ease::Punch:
            return Swing(t, 2);
        default:
            return t;  // Unset and Linear
    }
}

}  // namespace engine
