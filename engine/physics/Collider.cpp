#include "engine/physics/Collider.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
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

bool Collider::RefreshShape() const {
    const ShapeKey key{GetTransform().WorldVersion(), center, ShapeFields()};
    // Bit for bit, member by member: a -0 is not a 0, and padding is never read.
    const bool same = shapeKey_.transformVersion == key.transformVersion &&
                      std::memcmp(&shapeKey_.center, &key.center, sizeof key.center) == 0 &&
                      std::memcmp(&shapeKey_.fields, &key.fields, sizeof key.fields) == 0;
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
