#include "engine/Smoothing.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kShortestSmoothTime = 0.0001f;

float Dot(float a, float b) {
    return a * b;
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The exact solution of a critically damped spring, with the exponential replaced by its usual
// rational approximation (accurate to well under 1% for the steps a frame takes).
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed) {
    if (!(dt > 0)) return current;
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length2 = Dot(change, change);
    if (length2 > maxChange * maxChange) change = change * (maxChange / std::sqrt(length2));
    const V goal = current - change;

    const V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    V out = goal + (change + temp) * decay;
    // Never overshoot the target: land on it and stop.
    if (Dot(target - current, out - target) > 0) {
        out = target;
        velocity = (out - target) * (1 / dt);
    }
    return out;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
