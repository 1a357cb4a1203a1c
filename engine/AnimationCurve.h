#pragma once
// A curve set in the scene: keys with a value and in/out slopes, joined by cubic Hermite segments.
// Before the first key and after the last one the curve holds the end key's value. An infinite
// slope on either side of a segment makes it a step that holds the left key's value.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept in time order; a key whose time is not finite is left out, with a warning.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points.
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe key);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }

    // The curve's value at t; 0 with no keys; a NaN t reads as the first key's time.
    [[nodiscard]] float Evaluate(float t) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
