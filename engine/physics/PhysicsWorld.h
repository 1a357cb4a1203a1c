#pragma once
// The contact step of one engine, run at step (b) of every frame: the enabled colliders of active
// objects are placed from their transforms, the broadphase proposes nearby pairs, the overlap test
// confirms them, and pairs that began to overlap since the last step are reported (enter only).
// Then the 2D world moves its bodies and reports its own contacts.
//
// A step costs what moves, not what the world holds: a volume that has not changed for a while
// comes to rest in an index sorted along the track, and a step places and pairs only the moving
// volumes, among themselves and against the resting ones near each. Pairs of two resting volumes
// keep the state they had. A resting volume moves again when its transform changes.
//
// Several new contacts in one step are reported in the order the colliders joined the world (the
// earlier collider's pair first; within a pair the earlier collider's object is told first). A
// handler that deactivates an object takes its colliders out at once: contacts of this step still
// waiting to be told that involve them are dropped.
//
// The world is created with the first collider of an engine and lives as long as that engine's
// physics step (the step owns it).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RestingIndex.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/VolumeRegistry.h"

namespace engine {

class Engine;

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
  public:
    explicit PhysicsWorld(Engine& engine);

    // The world of that engine, installed as its physics step on first use.
    [[nodiscard]] static PhysicsWorld& Of(Engine& engine);
    // The world of that engine if it has one yet.
    [[nodiscard]] static PhysicsWorld* Find(Engine& engine);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    [[nodiscard]] std::size_t ColliderCount() const { return colliders_.Size(); }
    // Calls fn with each collider that takes part now, in the order they joined.
    template <class Fn>
    void ForEachCollider(Fn&& fn) const {
        for (const auto& member : colliders_.Members()) fn(*member.item);
    }
    // Calls fn with each collider that takes part now and whose world bounds overlap `box`, in the
    // order they joined. fn must not change the world.
    template <class Fn>
    void ForEachColliderIn(const physics::Aabb& box, Fn&& fn);
    // A collider at rest whose transform changed.
    void Wake(Collider& collider);
    [[nodiscard]] PhysicsWorld2D& World2D() { return world2D_; }

    // One physics step: 3D contacts, then the 2D world.
    void Step();
    // The 3D contacts alone.
    void StepContacts();

  private:
    void GatherMoving();
    void TryPair(const Collider& a, const Collider& b);
    void PutStillOnesToRest();
    void Deliver(physics::PairKey key);

    physics::VolumeRegistry<Collider> colliders_;
    physics::ContactTracker contacts_;
    physics::SweepAndPrune broadphase_;  // among the moving volumes
    physics::RestingIndex resting_;
    std::vector<Collider*> moving_;
    // per-step storage, kept for its capacity
    std::vector<physics::Aabb> bounds_;  // of moving_
    std::vector<physics::SweepAndPrune::Pair> candidates_;
    std::vector<physics::PairKey> entered_;
    std::vector<physics::RestingIndex::Volume> settling_;
    std::vector<std::uint64_t> found_;
    PhysicsWorld2D world2D_;
    std::vector<std::shared_ptr<Component>> told_;  // the components a contact is told to
};

template <class Fn>
void PhysicsWorld::ForEachColliderIn(const physics::Aabb& box, Fn&& fn) {
    found_.clear();
    resting_.ForEachOverlapping(box, [&](std::uint64_t id) { found_.push_back(id); });
    for (const Collider* c : moving_)
        if (c->WorldBounds().Overlaps(box)) found_.push_back(c->worldId_);
    std::sort(found_.begin(), found_.end());
    for (const std::uint64_t id : found_)
        if (const Collider* c = colliders_.Find(id)) fn(*c);
}

}  // namespace engine
