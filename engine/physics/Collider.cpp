/*
 * Enters a collider in its physics world when enabled and caches its world shape and bounds. Both
 * getters go through RefreshShape, which rebuilds only when the transform version, centre or shape
 * fields differ from the last build, so fields written directly are noticed at the next read. The
 * world is held weakly and may be gone first.
 */
#include "engine/physics/Collider.h"

#include <bit>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // The derived part is already destroyed, so Remove must not ask for the shape here.
    if (auto world = world_.lock()) world->Remove(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Of(GetEngine()).Add(*this);
}

void Collider::OnDisabled() {
    if (auto world = world_.lock()) world->Remove(*this);
}

physics::Shape Collider::WorldShape() const {
    RefreshShape();
    return shape_;
}

physics::Aabb Collider::WorldBounds() const {
    RefreshShape();
    return bounds_;
}

void Collider::OnTransformChanged() {
    if (moving_ || worldId_ == 0) return;
    if (auto world = world_.lock()) world->Wake(*this);
}

namespace {

// Bit for bit: a -0 is not a 0.
bool SameBits(float a, float b) {
    // A NaN also matches itself, so it does not force a rebuild on every read.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

bool Collider::RefreshShape() const {
    const ShapeKey key{GetTransform().WorldVersion(), center, ShapeFields()};
    // Member by member, so padding is never read.
    bool same = shapeKey_.transformVersion == key.transformVersion &&
                SameBits(shapeKey_.center.x, key.center.x) &&
                SameBits(shapeKey_.center.y, key.center.y) &&
                SameBits(shapeKey_.center.z, key.center.z);
    for (std::size_t i = 0; same && i < key.fields.size(); ++i)
        same = SameBits(shapeKey_.fields[i], key.fields[i]);
    if (same) return false;
    shape_ = MakeWorldShape();
    bounds_ = physics::Bounds(shape_);
    shapeKey_ = key;
    return true;
}

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

}  // namespace engine
