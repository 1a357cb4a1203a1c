/*
 * Finds how far two flat shapes are apart and in which direction, by dispatching on the pair of
 * types the variants hold. Two circles, two boxes and box against circle each have a direct
 * formula; circle against box swaps its arguments and flips the normal, so that it still runs from
 * first to second.
 */
#include "engine/physics/Shapes2D.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Separation2D CircleCircle(const CircleShape2D& a, const CircleShape2D& b) {
    const Vec2 d = b.centre - a.centre;
    const float len = Length(d);
    // Coinciding centres give no direction, so a fixed up normal stands in and the division by a
    // near-zero length is avoided.
    const Vec2 normal = len > 1e-6f ? d * (1.0f / len) : Vec2{0, 1};
    return {len - (a.radius + b.radius), normal};
}

Separation2D BoxBox(const BoxShape2D& a, const BoxShape2D& b) {
    const Vec2 d = b.centre - a.centre;
    const float overlapX = a.half.x + b.half.x - std::fabs(d.x);
    const float overlapY = a.half.y + b.half.y - std::fabs(d.y);
    const Vec2 alongX = {d.x < 0 ? -1.0f : 1.0f, 0};
    const Vec2 alongY = {0, d.y < 0 ? -1.0f : 1.0f};
    // Overlap on both axes: the shallower one is the shortest way out. Overlaps of 0.5 in x and
    // 1.8 in y give a gap of -0.5 along x.
    if (overlapX > 0 && overlapY > 0)
        return overlapX < overlapY ? Separation2D{-overlapX, alongX}
                                   : Separation2D{-overlapY, alongY};
    // An axis that still overlaps counts as zero, so gaps of 3 and 4 give a distance of 5, while
    // the normal stays on the axis of the larger gap.
    const Vec2 gap = {std::max(-overlapX, 0.0f), std::max(-overlapY, 0.0f)};
    return {Length(gap), gap.x >= gap.y ? alongX : alongY};
}

// From the box towards the circle.
Separation2D BoxCircle(const BoxShape2D& box, const CircleShape2D& circle) {
    const Vec2 d = circle.centre - box.centre;
    const Vec2 clamped = {std::clamp(d.x, -box.half.x, box.half.x),
                          std::clamp(d.y, -box.half.y, box.half.y)};
    // A centre exactly on the border also takes this branch, which leaves `out` non-zero for the
    // division further down.
    if (clamped == d) {  // centre inside: leave through the nearest side
        const float toX = box.half.x - std::fabs(d.x);
        const float toY = box.half.y - std::fabs(d.y);
        // The whole circle has to leave: 0.5 to the side plus a radius of 0.5 is a depth of 1.
        if (toX < toY) return {-(toX + circle.radius), {d.x < 0 ? -1.0f : 1.0f, 0}};
        return {-(toY + circle.radius), {0, d.y < 0 ? -1.0f : 1.0f}};
    }
    const Vec2 out = d - clamped;
    const float len = Length(out);
    return {len - circle.radius, out * (1.0f / len)};
}

struct SeparateVisitor {
    Separation2D operator()(const CircleShape2D& a, const CircleShape2D& b) const {
        return CircleCircle(a, b);
    }
    Separation2D operator()(const BoxShape2D& a, const BoxShape2D& b) const { return BoxBox(a, b); }
    Separation2D operator()(const BoxShape2D& a, const CircleShape2D& b) const {
        return BoxCircle(a, b);
    }
    Separation2D operator()(const CircleShape2D& a, const BoxShape2D& b) const {
        Separation2D s = BoxCircle(b, a);
        s.normal = s.normal * -1.0f;
        return s;
    }
};

}  // namespace

Separation2D Separate(const Shape2D& a, const Shape2D& b) {
    return std::visit(SeparateVisitor{}, a, b);
}

Aabb Bounds(const Shape2D& s) {
    if (const auto* c = std::get_if<CircleShape2D>(&s))
        return Aabb::Around({c->centre.x, c->centre.y, 0}, {c->radius, c->radius, 0});
    const auto& b = std::get<BoxShape2D>(s);
    return Aabb::Around({b.centre.x, b.centre.y, 0}, {b.half.x, b.half.y, 0});
}

}  // namespace engine::physics
