/*
 * Computes a keyframe curve by binary search over keys sorted by time. The constructor and AddKey
 * both drop non-finite times and restore the order, because Evaluate's search depends on it.
 * Evaluate settles both ends itself, so Segment gets a t strictly between the first and last key.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// A key without a usable time cannot be placed on the curve (and would break the ordering).
bool Unplaceable(const Keyframe& k) {
    if (std::isfinite(k.time)) return false;
    Log::Warning("An animation curve key at time " + FloatText(k.time) + " was left out.");
    return true;
}

bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Segment(const Keyframe& a, const Keyframe& b, float t) {
    const float width = b.time - a.time;
    if (!(width > 0)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / width;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor width. For Linear(0,
    // 0, 10, 5) at t = 5 the slope is 0.5 and the sum is 0 + 0.625 + 2.5 - 0.625 = 2.5.
    return h00 * a.value + h10 * width * a.outTangent + h01 * b.value + h11 * width * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, Unplaceable);
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    if (Unplaceable(key)) return;
    // Goes in after keys of equal time, matching the stable sort: with keys at 0, 1, 1 and 2,
    // Evaluate(1) returns the value of the later one at 1.
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (!(t > keys_.front().time)) return keys_.front().value;  // also NaN
    if (t >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{t, 0, 0, 0}, Earlier);
    return Segment(*(next - 1), *next, t);
}

}  // namespace engine
