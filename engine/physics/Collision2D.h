#pragma once
// What a component learns when its object's flat volume comes into touch with a solid one.
#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's volume (never null)
    Collider2D* otherCollider = nullptr;  // this object's own volume (never null)
    Rigidbody2D* rigidbody = nullptr;     // the other volume's body, null for a fixed one
    Vec2 normal{};                        // unit, from this object towards the other
    Vec2 relativeVelocity{};              // the other's velocity minus this one's, before impact
};

}  // namespace engine
