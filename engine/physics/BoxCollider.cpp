#include "engine/physics/BoxCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/VectorOps.h"

namespace engine {

Collider::Fields BoxCollider::ShapeFields() const {
    return {size.x, size.y, size.z, 0};
}

physics::Shape BoxCollider::MakeWorldShape() const {
    const Transform& t = GetTransform();
    const Quat rotation = t.Rotation();
    physics::BoxShape box;
    box.centre = WorldCenter();
    // Unturned, the axes stay the unit ones the box starts with (what turning them by no turn
    // gives, to the bit).
    if (!rotation.IsIdentity())
        for (int i = 0; i < 3; ++i) box.axes[i] = rotation.Rotate(physics::kUnitAxes[i]);
    box.half = physics::Abs(Scale(size, t.LossyScale())) * 0.5f;
    return box;
}

}  // namespace engine
