#pragma once
// Flat volumes on the x-y plane (boxes stay axis-aligned) and how two of them meet: the signed gap
// between them (negative when they overlap) and the unit normal pointing from the first to the
// second.
#include <variant>

#include "engine/Math.h"
#include "engine/physics/Aabb.h"

namespace engine::physics {

struct CircleShape2D {
    Vec2 centre{};
    float radius = 0;
};

struct BoxShape2D {
    Vec2 centre{};
    Vec2 half{};
};

using Shape2D = std::variant<CircleShape2D, BoxShape2D>;

struct Separation2D {
    float gap = 0;         // negative: the depth of the overlap
    Vec2 normal = {0, 1};  // from the first shape towards the second
};

[[nodiscard]] Separation2D Separate(const Shape2D& a, const Shape2D& b);
// On the plane z = 0, for the shared broadphase.
[[nodiscard]] Aabb Bounds(const Shape2D& s);

}  // namespace engine::physics
