/*
 * Scales a disc evenly so that it stays round: radius 0.5 at scales 2 and 3 gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

physics::Shape2D CircleCollider2D::WorldShape() const {
    const Vec2 scale = WorldScale();
    return physics::CircleShape2D{WorldCentre(), std::fabs(radius) * std::max(scale.x, scale.y)};
}

}  // namespace engine
