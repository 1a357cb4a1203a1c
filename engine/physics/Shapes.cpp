#include "engine/physics/Shapes.h"

#include <cmath>

#include "engine/physics/VectorOps.h"

namespace engine::physics {
namespace {

// Seen from outside the box's frame, the distance from a point that slides along a segment to the
// box is convex in the slide parameter, so a ternary search finds its minimum.
float SqrDistanceSegmentBox(Vec3 a, Vec3 b, const BoxShape& box) {
    float lo = 0, hi = 1;
    // Each round keeps two thirds of the range, so 48 rounds shrink it to about 3.5e-9, finer than
    // a float can tell near 1.
    for (int i = 0; i < 48; ++i) {
        const float m1 = lo + (hi - lo) / 3;
        const float m2 = hi - (hi - lo) / 3;
        if (SqrDistancePointBox(a + (b - a) * m1, box) <=
            SqrDistancePointBox(a + (b - a) * m2, box))
            hi = m2;
        else
            lo = m1;
    }
    return SqrDistancePointBox(a + (b - a) * ((lo + hi) / 2), box);
}

bool SquareToWorld(const BoxShape& b) {
    return b.axes[0] == Vec3{1, 0, 0} && b.axes[1] == Vec3{0, 1, 0} && b.axes[2] == Vec3{0, 0, 1};
}

// Separating axis test over the 3 + 3 face normals and the 9 edge cross products.
bool BoxesOverlap(const BoxShape& p, const BoxShape& q) {
    const Vec3 d = q.centre - p.centre;
    auto separated = [&](Vec3 axis) {
        const float len2 = axis.SqrMagnitude();
        if (len2 < 1e-10f) return false;  // parallel edges: covered by the face axes
        float rp = 0, rq = 0;
        for (int i = 0; i < 3; ++i) {
            rp += std::fabs(Dot(p.axes[i], axis)) * Coord(p.half, i);
            rq += std::fabs(Dot(q.axes[i], axis)) * Coord(q.half, i);
        }
        return std::fabs(Dot(d, axis)) > rp + rq;
    };
    for (const Vec3& axis : p.axes)
        if (separated(axis)) return false;
    // Two boxes square to the world (the track's): every other axis is one of those three or its
    // opposite, and its products with 0s and 1s are exact, so its test would only repeat one
    // already passed.
    if (SquareToWorld(p) && SquareToWorld(q)) return true;
    for (const Vec3& axis : q.axes)
        if (separated(axis)) return false;
    for (const Vec3& u : p.axes)
        for (const Vec3& v : q.axes)
            if (separated(Cross(u, v))) return false;
    return true;
}

bool Within(float sqrDistance, float reach) {
    // The reach must not be negative, since squaring loses its sign.
    return sqrDistance <= reach * reach;
}

struct OverlapVisitor {
    bool operator()(const SphereShape& s, const SphereShape& t) const {
        return Within((s.centre - t.centre).SqrMagnitude(), s.radius + t.radius);
    }
    bool operator()(const SphereShape& s, const CapsuleShape& c) const {
        return Within(SqrDistancePointSegment(s.centre, c.a, c.b), s.radius + c.radius);
    }
    bool operator()(const SphereShape& s, const BoxShape& b) const {
        return Within(SqrDistancePointBox(s.centre, b), s.radius);
    }
    bool operator()(const CapsuleShape& c, const CapsuleShape& d) const {
        return Within(SqrDistanceSegmentSegment(c.a, c.b, d.a, d.b), c.radius + d.radius);
    }
    bool operator()(const CapsuleShape& c, const BoxShape& b) const {
        return Within(SqrDistanceSegmentBox(c.a, c.b, b), c.radius);
    }
    bool operator()(const BoxShape& a, const BoxShape& b) const { return BoxesOverlap(a, b); }
    // the mirrored pairs
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Exact overloads win over this template, so the swapped call lands in one of them. A new
        // shape kind needs an overload for each pairing in one order, or this recurses without
        // end.
        return (*this)(b, a);
    }
};

}  // namespace

Aabb Bounds(const Shape& s) {
    if (const auto* box = std::get_if<BoxShape>(&s)) {
        Vec3 extent{};
        // A box of half sizes 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) extent = extent + Abs(box->axes[i]) * Coord(box->half, i);
        return Aabb::Around(box->centre, extent);
    }
    if (const auto* sphere = std::get_if<SphereShape>(&s)) {
        const float r = sphere->radius;
        return Aabb::Around(sphere->centre, {r, r, r});
    }
    const auto& c = std::get<CapsuleShape>(s);
    const Vec3 r{c.radius, c.radius, c.radius};
    const Vec3 lo{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)};
    const Vec3 hi{std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)};
    return {lo - r, hi + r};
}

bool Overlap(const Shape& a, const Shape& b) {
    return std::visit(OverlapVisitor{}, a, b);
}

float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A zero-length segment counts as the point a. For a segment from 0 to 4 on x and p at (6, 3,
    // 0), 24 / 16 clamps to 1 and the result is 4 + 9 = 13.
    const float t = len2 > 0 ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    return (p - (a + ab * t)).SqrMagnitude();
}

// Closest points of two segments, clamping each parameter in turn.
float SqrDistanceSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    constexpr float kTiny = 1e-12f;
    // Segments shrunk to points go first, because the divisions by a and e below need both above
    // zero.
    if (a <= kTiny && e <= kTiny) return r.SqrMagnitude();
    if (a <= kTiny) return SqrDistancePointSegment(p1, p2, q2);
    if (e <= kTiny) return SqrDistancePointSegment(p2, p1, q1);
    const float c = Dot(d1, r), b = Dot(d1, d2);
    const float denom = a * e - b * b;
    // Parallel segments make the denominator vanish, so s starts at 0 and t is fitted to it.
    float s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0.0f;
    float t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        // With t pinned to an end, the earlier s no longer fits and is solved again for that end.
        s = Clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

float SqrDistancePointBox(Vec3 p, const BoxShape& box) {
    const Vec3 d = p - box.centre;
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        // The axes must be unit length for this to be a distance. With half sizes 1 and offsets 3,
        // 0.5 and -2 the sum is 4 + 0 + 1 = 5; a point inside gives 0.
        const float along = Dot(d, box.axes[i]);
        const float h = Coord(box.half, i);
        const float outside = std::fabs(along) - h;
        if (outside > 0) sum += outside * outside;
    }
    return sum;
}

}  // namespace engine::physics
