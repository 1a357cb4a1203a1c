#pragma once
// A flat moving body: each physics step it falls by gravity and moves its object by its velocity
// (x and y of the world position), and the solid volumes of its object and children push it out of
// what it runs into. A kinematic body moves by its velocity but is not pushed; a static one stays.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;

enum class BodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    // scene data
    BodyType2D bodyType = BodyType2D::Dynamic;
    Vec2 velocity{};         // world units per second
    float gravityScale = 1;  // times 9.81 downwards
    float mass = 1;

    [[nodiscard]] bool Pushable() const { return bodyType == BodyType2D::Dynamic && mass > 0; }
    [[nodiscard]] float InverseMass() const { return Pushable() ? 1.0f / mass : 0.0f; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class PhysicsWorld2D;

    std::weak_ptr<PhysicsWorld> world_;
    std::uint64_t worldId_ = 0;
};

}  // namespace engine
