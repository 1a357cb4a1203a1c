/*
 * Reduces a capsule to a world-space core segment and a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/VectorOps.h"

namespace engine {

Collider::Fields CapsuleCollider::ShapeFields() const {
    // Clamped as in MakeWorldShape, so changing direction from 2 to 7 does not trigger a rebuild.
    return {radius, height, static_cast<float>(std::clamp(direction, 0, 2)), 0};
}

physics::Shape CapsuleCollider::MakeWorldShape() const {
    const Transform& t = GetTransform();
    const int axis = std::clamp(direction, 0, 2);
    const Vec3 scale = physics::Abs(t.LossyScale());
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, physics::Coord(scale, i));
    const float r = std::fabs(radius) * across;
    // Height 2 and radius 0.5 at scale 1 leave 0.5 on each side of the centre. The floor of 0 puts
    // both ends at the centre when the caps use up the height.
    const float halfCore =
        std::max(0.0f, std::fabs(height) * physics::Coord(scale, axis) * 0.5f - r);
    const Vec3 along = t.Rotation().Rotate(physics::kUnitAxes[axis]) * halfCore;
    const Vec3 c = WorldCenter();
    return physics::CapsuleShape{c - along, c + along, r};
}

}  // namespace engine
