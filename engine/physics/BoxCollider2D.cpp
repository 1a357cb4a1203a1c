/*
 * Turns a flat box's size into world half extents: a width of -4 at scale 0.5 gives 1.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

physics::Shape2D BoxCollider2D::WorldShape() const {
    const Vec2 scale = WorldScale();
    return physics::BoxShape2D{
        WorldCentre(), {std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f}};
}

}  // namespace engine
