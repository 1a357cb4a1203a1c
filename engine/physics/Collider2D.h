#pragma once
// The base of the flat volumes (the layout screens' balls and walls). Like the 3D colliders it
// takes part while enabled on an effectively active object and is placed from its transform (x and
// y of the world position) at every step. A pair with a trigger reports OnTriggerEntered2D when it
// starts to overlap; two solid volumes of which one belongs to a moving body push apart, bounce and
// report OnCollisionEntered2D when they come into touch. Both objects' components are told.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Shapes2D.h"

namespace engine {

class PhysicsWorld;
class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    Collider2D() = default;
    ~Collider2D() override;

    // scene data
    bool isTrigger = false;
    Vec2 offset{};  // in the object's local space
    // Share of the approach speed kept when bouncing off (0: stops, 1: full); the larger of the two
    // volumes' values applies.
    float bounciness = 0;

    [[nodiscard]] virtual physics::Shape2D WorldShape() const = 0;
    // The body on its own object or the nearest ancestor, or null for a fixed volume.
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;
    [[nodiscard]] bool TakesPart() const { return worldId_ != 0; }

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    [[nodiscard]] Vec2 WorldCentre() const;
    [[nodiscard]] Vec2 WorldScale() const;  // absolute x and y scale

  private:
    friend class PhysicsWorld2D;

    std::weak_ptr<PhysicsWorld> world_;
    std::uint64_t worldId_ = 0;
};

}  // namespace engine
