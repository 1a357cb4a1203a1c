#pragma once
// An axis-aligned bounding box in world space, the broadphase's view of a volume.
#include "engine/Math.h"

namespace engine::physics {

struct Aabb {
    Vec3 min{};
    Vec3 max{};

    [[nodiscard]] constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    [[nodiscard]] static constexpr Aabb Around(Vec3 centre, Vec3 halfExtent) {
        return {centre - halfExtent, centre + halfExtent};
    }
};

}  // namespace engine::physics
