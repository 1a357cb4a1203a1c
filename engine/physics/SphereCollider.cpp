#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/VectorOps.h"

namespace engine {

physics::Shape SphereCollider::WorldShape() const {
    const float scale = physics::MaxComponent(physics::Abs(GetTransform().LossyScale()));
    return physics::SphereShape{WorldCenter(), std::fabs(radius) * scale};
}

}  // namespace engine
