#pragma once
// Critically damped smoothing: moves a value toward a target like a spring that never overshoots,
// reaching it in roughly `smoothTime` seconds. The velocity is the caller's state, carried from
// frame to frame. A non-positive step leaves value and velocity as they are.
#include <limits>

#include "engine/Math.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed = kNoSpeedLimit);
// The vector form; the speed limit applies to the length of the motion.
[[nodiscard]] Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = kNoSpeedLimit);

}  // namespace engine
