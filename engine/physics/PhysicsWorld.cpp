#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MakeRoom.h"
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

PhysicsWorld::PhysicsWorld(Engine& engine) : world2D_(engine, *this) {
    // Room for what moves in a typical scene, made up front (see ContactTracker).
    constexpr std::size_t kTypical = 64;
    moving_.reserve(kTypical);
    bounds_.reserve(kTypical);
    candidates_.reserve(kTypical);
    entered_.reserve(kTypical);
    settling_.reserve(kTypical);
    found_.reserve(kTypical);
}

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
    collider.watched_ = &collider.GetTransform();
    collider.watched_->AddWatcher(collider);
    collider.moving_ = true;
    collider.stillSteps_ = 0;
    moving_.push_back(&collider);
    // Room for every collider to rest, made as they join (a scene's build), so that putting them
    // to rest during the run allocates nothing.
    const std::size_t all = colliders_.Size();
    resting_.Reserve(all);
    MakeRoom(settling_, all);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.worldId_ == 0) return;
    if (collider.moving_) {
        std::erase(moving_, &collider);
    } else {
        resting_.Erase(collider.worldId_, collider.restingBox_);
    }
    if (collider.watched_) collider.watched_->RemoveWatcher(collider);
    collider.watched_ = nullptr;
    collider.moving_ = false;
    colliders_.Remove(collider.worldId_);
    contacts_.Forget(collider.worldId_);
    collider.worldId_ = 0;
}

void PhysicsWorld::Wake(Collider& collider) {
    if (collider.worldId_ == 0 || collider.moving_) return;
    resting_.Erase(collider.worldId_, collider.restingBox_);
    contacts_.Wake(collider.worldId_);
    collider.moving_ = true;
    collider.stillSteps_ = 0;
    moving_.push_back(&collider);
}

void PhysicsWorld::Step() {
    StepContacts();
    world2D_.Step();
}

void PhysicsWorld::StepContacts() {
    GatherMoving();
    broadphase_.FindPairs(bounds_, candidates_);
    for (const auto& [i, j] : candidates_) TryPair(*moving_[i], *moving_[j]);
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        const Collider& a = *moving_[i];
        resting_.ForEachOverlapping(bounds_[i], [&](std::uint64_t id) {
            if (const Collider* b = colliders_.Find(id)) TryPair(a, *b);
        });
    }
    contacts_.EndStep(entered_);
    PutStillOnesToRest();
    // Handlers may change the world (hide an item, show another): go by id, never by index.
    for (const physics::PairKey key : entered_) Deliver(key);
}

void PhysicsWorld::GatherMoving() {
    bounds_.resize(moving_.size());
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        Collider& c = *moving_[i];
        c.stillSteps_ = c.RefreshShape() ? 0 : c.stillSteps_ + 1;
        bounds_[i] = c.bounds_;
    }
}

void PhysicsWorld::TryPair(const Collider& a, const Collider& b) {
    if (!a.isTrigger && !b.isTrigger) return;
    if (&a.Object() == &b.Object()) return;
    if (!physics::Overlap(a.shape_, b.shape_)) return;
    contacts_.Touch(physics::MakePairKey(a.worldId_, b.worldId_));
}

// A volume unchanged for this many steps in a row is taken to stay where it is; a quarter of a
// second keeps volumes that move in steps (a runner between its strides) from coming to rest and
// waking again every stride.
void PhysicsWorld::PutStillOnesToRest() {
    constexpr int kStepsBeforeRest = 15;
    settling_.clear();
    std::erase_if(moving_, [&](Collider* c) {
        if (c->stillSteps_ < kStepsBeforeRest) return false;
        c->moving_ = false;
        c->restingBox_ = c->bounds_;
        settling_.push_back({c->worldId_, c->bounds_});
        return true;
    });
    if (settling_.empty()) return;
    contacts_.PutAsideResting([&](std::uint64_t id) {
        const Collider* c = colliders_.Find(id);
        return c && c->moving_;
    });
    resting_.Insert(settling_);
}

void PhysicsWorld::Deliver(physics::PairKey key) {
    physics::TellPair(colliders_, key, told_, [](Component& c, Collider&, Collider& other, bool) {
        c.OnTriggerEntered(other);
    });
}

}  // namespace engine
