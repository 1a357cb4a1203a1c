#pragma once
// The flat world of one engine, stepped by its PhysicsWorld after the 3D contacts. The frame's time
// step is cut into sub-steps no longer than the fixed physics step, so a fast ball does not pass
// through a wall on a slow frame. Each sub-step moves the bodies, then finds touching volumes,
// pushes solid ones apart and bounces them; the pairs that began touching anywhere in the frame are
// reported once, after the last sub-step: trigger contacts first, then collisions, each in the
// order the volumes joined the world.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Shapes2D.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/VolumeRegistry.h"

namespace engine {

class Engine;
class PhysicsWorld;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
  public:
    PhysicsWorld2D(Engine& engine, PhysicsWorld& owner) : engine_(engine), owner_(owner) {}
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    [[nodiscard]] std::size_t ColliderCount() const { return colliders_.Size(); }

    // Runs the frame's sub-steps and reports new contacts.
    void Step();
    // One sub-step of `dt` seconds, gathering contacts for the next report.
    void SubStep(float dt);
    void ReportContacts();

    static constexpr float kGravity = 9.81f;
    static constexpr float kContactSkin = 0.01f;  // volumes this close still count as touching
    static constexpr int kMaxSubSteps = 8;

  private:
    struct Impact {
        physics::PairKey key;
        Vec2 normal;            // from key.a's volume towards key.b's
        Vec2 relativeVelocity;  // key.b's body minus key.a's
    };

    void MoveBodies(float dt);
    void FindContacts();
    void Resolve(std::size_t i, std::size_t j, const physics::Separation2D& s);
    void RecordImpact(std::size_t i, std::size_t j, const physics::Separation2D& s);
    void DeliverTrigger(physics::PairKey key);
    void DeliverCollision(const Impact& impact);

    Engine& engine_;
    PhysicsWorld& owner_;
    physics::VolumeRegistry<Collider2D> colliders_;
    physics::VolumeRegistry<Rigidbody2D> bodies_;
    physics::ContactTracker triggers_;
    physics::ContactTracker collisions_;
    physics::SweepAndPrune broadphase_;
    // per-step storage, kept for its capacity
    std::vector<physics::Shape2D> shapes_;
    std::vector<physics::Aabb> bounds_;
    std::vector<Rigidbody2D*> bodyOf_;
    std::vector<physics::SweepAndPrune::Pair> candidates_;
    std::vector<physics::PairKey> entered_;
    std::vector<Impact> impacts_;
    std::vector<std::shared_ptr<Component>> told_;  // the components a contact is told to
};

}  // namespace engine
