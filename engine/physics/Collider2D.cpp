/*
 * Enters a flat volume into its engine's 2D world while enabled and supplies its world placement.
 * The world is held weakly, so a volume that outlives it has nothing to leave.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (auto world = world_.lock()) world->World2D().Remove(*this);
}

void Collider2D::OnEnabled() {
    PhysicsWorld::Of(GetEngine()).World2D().Add(*this);
}

void Collider2D::OnDisabled() {
    if (auto world = world_.lock()) world->World2D().Remove(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The search starts at its own object, so a body there wins over a parent's.
    for (const GameObject* o = &Object(); o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

Vec2 Collider2D::WorldCentre() const {
    const Vec3 p = GetTransform().TransformPoint({offset.x, offset.y, 0});
    return {p.x, p.y};
}

Vec2 Collider2D::WorldScale() const {
    // A mirrored object has negative scale; sizes need the magnitude.
    const Vec3 s = GetTransform().LossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace engine
