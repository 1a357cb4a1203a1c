#pragma once
// Volumes in world space and the overlap test between any two of them. Touching counts as
// overlapping. Boxes may be rotated; capsules are a segment swept by a radius.
#include <variant>

#include "engine/Math.h"
#include "engine/physics/Aabb.h"

namespace engine::physics {

struct BoxShape {
    Vec3 centre{};
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit, orthogonal
    Vec3 half{};                                       // half extents along the axes
};

struct SphereShape {
    Vec3 centre{};
    float radius = 0;
};

struct CapsuleShape {
    Vec3 a{};  // ends of the core segment
    Vec3 b{};
    float radius = 0;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

[[nodiscard]] Aabb Bounds(const Shape& s);
[[nodiscard]] bool Overlap(const Shape& a, const Shape& b);

// Building blocks, exposed for the tests.
[[nodiscard]] float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b);
[[nodiscard]] float SqrDistanceSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
[[nodiscard]] float SqrDistancePointBox(Vec3 p, const BoxShape& box);

}  // namespace engine::physics
