#pragma once
// The vector products the overlap tests need, kept beside them rather than in the shared maths.
#include "engine/Math.h"

namespace engine::physics {

[[nodiscard]] constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
[[nodiscard]] constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] constexpr Vec3 Abs(Vec3 v) {
    return {v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y, v.z < 0 ? -v.z : v.z};
}
[[nodiscard]] constexpr float MaxComponent(Vec3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

inline constexpr Vec3 kUnitAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The i-th coordinate (0: x, 1: y, 2: z).
[[nodiscard]] constexpr float Coord(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace engine::physics
