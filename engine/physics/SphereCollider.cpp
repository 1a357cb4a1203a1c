/*
 * Supplies the radius as shape data and builds the world sphere; absolute values keep its radius
 * from turning negative under a mirroring scale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/VectorOps.h"

namespace engine {

Collider::Fields SphereCollider::ShapeFields() const {
    return {radius, 0, 0, 0};
}

physics::Shape SphereCollider::MakeWorldShape() const {
    const float scale = physics::MaxComponent(physics::Abs(GetTransform().LossyScale()));
    return physics::SphereShape{WorldCenter(), std::fabs(radius) * scale};
}

}  // namespace engine
