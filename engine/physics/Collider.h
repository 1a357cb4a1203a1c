#pragma once
// The base of the 3D volumes. A collider takes part in contacts while it is enabled and its object
// is effectively active; its world volume follows the transform, so moving the object by any means
// (transform writes, tweens, parents) is seen. The volume is worked out again only when the
// transform chain or the collider's own fields have changed since the last time: most volumes of
// a level never move. A volume that has kept still for a while comes to rest in its world, which
// then looks at it again only once its transform changes: its own fields are scene data, read
// while it moves (set them before it joins or while it moves). A contact between two
// volumes of which at least one is a trigger is reported once, when they begin to overlap, to every
// component of both objects (OnTriggerEntered with the other collider).
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component, private TransformWatcher {
  public:
    Collider() = default;
    ~Collider() override;

    // scene data
    bool isTrigger = false;
    Vec3 center{};  // in the object's local space

    // The volume in world space, from the object's current transform.
    [[nodiscard]] physics::Shape WorldShape() const;
    // The box around WorldShape(), kept with it.
    [[nodiscard]] physics::Aabb WorldBounds() const;
    [[nodiscard]] bool TakesPart() const { return worldId_ != 0; }

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    // The fields of the kind of volume beyond `center` (size, radius ...), up to four numbers.
    using Fields = std::array<float, 4>;
    [[nodiscard]] virtual Fields ShapeFields() const = 0;
    // The volume worked out afresh.
    [[nodiscard]] virtual physics::Shape MakeWorldShape() const = 0;
    [[nodiscard]] Vec3 WorldCenter() const;

  private:
    friend class PhysicsWorld;

    // what the last volume was made from, compared bit for bit
    struct ShapeKey {
        std::uint64_t transformVersion = 0;  // 0: nothing made yet
        Vec3 center{};
        Fields fields{};
    };
    // Works the volume out again when something it is made from changed; true when it did.
    bool RefreshShape() const;

    void OnTransformChanged() override;
    void OnTransformGone() override { watched_ = nullptr; }

    mutable ShapeKey shapeKey_;
    mutable physics::Shape shape_;
    mutable physics::Aabb bounds_;

    std::weak_ptr<PhysicsWorld> world_;
    std::uint64_t worldId_ = 0;  // 0 while it takes part in nothing
    // kept by the world while it takes part
    Transform* watched_ = nullptr;
    bool moving_ = false;       // looked at every step; at rest otherwise
    int stillSteps_ = 0;        // steps in a row its volume has not changed
    physics::Aabb restingBox_;  // the box it rests under in the world's index
};

}  // namespace engine
