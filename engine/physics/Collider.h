#pragma once
// The base of the 3D volumes. A collider takes part in contacts while it is enabled and its object
// is effectively active; its world volume is read from the transform at every physics step, so
// moving the object by any means (transform writes, tweens, parents) is seen. A contact between two
// volumes of which at least one is a trigger is reported once, when they begin to overlap, to every
// component of both objects (OnTriggerEntered with the other collider).
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
  public:
    Collider() = default;
    ~Collider() override;

    // scene data
    bool isTrigger = false;
    Vec3 center{};  // in the object's local space

    // The volume in world space, from the object's current transform.
    [[nodiscard]] virtual physics::Shape WorldShape() const = 0;
    [[nodiscard]] bool TakesPart() const { return worldId_ != 0; }

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    [[nodiscard]] Vec3 WorldCenter() const;

  private:
    friend class PhysicsWorld;

    std::weak_ptr<PhysicsWorld> world_;
    std::uint64_t worldId_ = 0;  // 0 while it takes part in nothing
};

}  // namespace engine
