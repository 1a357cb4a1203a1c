/*
 * Runs an engine's contact step through a callable stored in engine.physicsStep, which owns the
 * world and is how later lookups find it. Each step snapshots the volumes, narrows nearby pairs
 * down to overlapping ones with a trigger, and calls handlers only once gathering is over, because
 * they may add or remove colliders. The 2D world steps last.
 */
#include "engine/physics/PhysicsWorld.h"

#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDelivery.h"

namespace engine {
namespace {

// The engine's physics step owns its world; finding the world again means finding this callable.
struct PhysicsStepper {
    std::shared_ptr<PhysicsWorld> world;
    std::function<void()> before;  // a step someone else installed first keeps running

    void operator()() const {
        if (before) before();
        world->Step();
    }
};

}  // namespace

PhysicsWorld* PhysicsWorld::Find(Engine& engine) {
    // target gives null when physicsStep is empty or holds another type, so wrapping the stepper
    // in a lambda would hide the world.
    auto* stepper = engine.physicsStep.target<PhysicsStepper>();
    return stepper ? stepper->world.get() : nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* stepper = engine.physicsStep.target<PhysicsStepper>()) return *stepper->world;
    PhysicsStepper stepper{std::make_shared<PhysicsWorld>(engine), std::move(engine.physicsStep)};
    // The world lives on the heap, so this reference stays valid when the stepper is moved into
    // the engine.
    PhysicsWorld& world = *stepper.world;
    engine.physicsStep = std::move(stepper);
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldId_ != 0) return;
    collider.worldId_ = colliders_.Add(collider);
    collider.world_ = weak_from_this();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.worldId_ == 0) return;
    colliders_.Remove(collider.worldId_);
    contacts_.Forget(collider.worldId_);
    // Cleared last, since both calls above need the id.
    collider.worldId_ = 0;
}

void PhysicsWorld::Step() {
    StepContacts();
    world2D_.Step();
}

void PhysicsWorld::StepContacts() {
    GatherVolumes();
    broadphase_.FindPairs(bounds_, candidates_);
    const auto& members = colliders_.Members();
    for (const auto& [i, j] : candidates_) {
        const Collider& a = *members[i].item;
        const Collider& b = *members[j].item;
        // Two solid volumes have no effect on each other in 3D.
        if (!a.isTrigger && !b.isTrigger) continue;
        if (&a.Object() == &b.Object()) continue;
        if (!physics::Overlap(shapes_[i], shapes_[j])) continue;
        contacts_.Touch(physics::MakePairKey(members[i].id, members[j].id));
    }
    contacts_.EndStep(entered_);
    // Handlers may change the world (hide an item, show another): go by id, never by index.
    for (const physics::PairKey key : entered_) Deliver(key);
}

void PhysicsWorld::GatherVolumes() {
    const auto& members = colliders_.Members();
    shapes_.resize(members.size());
    bounds_.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        // shapes_, bounds_ and the members share one index, which the candidate pairs use, so
        // membership must not change before EndStep.
        shapes_[i] = members[i].item->WorldShape();
        bounds_[i] = members[i].item->WorldBounds();
    }
}

void PhysicsWorld::Deliver(physics::PairKey key) {
    physics::TellPair(colliders_, key, [](Component& c, Collider&, Collider& other, bool) {
        c.OnTriggerEntered(other);
    });
}

}  // namespace engine
