#include "engine/physics/Collider.h"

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

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

}  // namespace engine
