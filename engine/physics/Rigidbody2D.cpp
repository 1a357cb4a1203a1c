/*
 * Enters a body into its engine's 2D world while enabled, and takes it out when it is disabled or
 * destroyed.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (auto world = world_.lock()) world->World2D().Remove(*this);
}

void Rigidbody2D::OnEnabled() {
    PhysicsWorld::Of(GetEngine()).World2D().Add(*this);
}

void Rigidbody2D::OnDisabled() {
    if (auto world = world_.lock()) world->World2D().Remove(*this);
}

}  // namespace engine
