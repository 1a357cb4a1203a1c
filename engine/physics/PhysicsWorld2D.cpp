/*
 * Moves the flat bodies, finds what their volumes touch and tells components about the new
 * contacts. Each sub-step moves the bodies first, then copies the volumes' shapes, boxes and
 * bodies into arrays that share the index of the member list, by which pairs are named from there
 * on. Pairs with a trigger and solid pairs go to separate trackers, and a new solid pair also
 * leaves an impact. Contact handlers run only in the report, after the sub-steps.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 VelocityOf(const Rigidbody2D* body) {
    return body ? body->velocity : Vec2{};
}

void MoveBy(Rigidbody2D& body, Vec2 delta) {
    Transform& t = body.GetTransform();
    const Vec3 p = t.Position();
    t.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

}  // namespace

// ---- membership ----

void PhysicsWorld2D::Add(Collider2D& collider) {
    if (collider.worldId_ != 0) return;
    collider.worldId_ = colliders_.Add(collider);
    collider.world_ = owner_.weak_from_this();
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    if (collider.worldId_ == 0) return;
    colliders_.Remove(collider.worldId_);
    // Either tracker can hold its pairs: a solid volume is in the trigger one too when it meets a
    // trigger.
    triggers_.Forget(collider.worldId_);
    collisions_.Forget(collider.worldId_);
    collider.worldId_ = 0;
}

void PhysicsWorld2D::Add(Rigidbody2D& body) {
    if (body.worldId_ != 0) return;
    body.worldId_ = bodies_.Add(body);
    body.world_ = owner_.weak_from_this();
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
    if (body.worldId_ == 0) return;
    bodies_.Remove(body.worldId_);
    body.worldId_ = 0;
}

// ---- stepping ----

void PhysicsWorld2D::Step() {
    if (colliders_.Size() == 0 && bodies_.Size() == 0) return;
    const Time& time = engine_.GetTime();
    const float dt = time.DeltaTime();
    const float fixed = time.FixedDeltaTime();
    int steps = 1;
    // With dt 0.05 and fixed 0.02 the ratio 2.5 gives three sub-steps. The small subtraction keeps
    // a ratio rounded to just above 2 from costing a third one. Beyond the cap the sub-steps grow
    // longer instead of more numerous.
    if (fixed > 0 && dt > fixed)
        steps = std::min(kMaxSubSteps, static_cast<int>(std::ceil(dt / fixed - 1e-4f)));
    for (int i = 0; i < steps; ++i) SubStep(dt / static_cast<float>(steps));
    ReportContacts();
}

void PhysicsWorld2D::SubStep(float dt) {
    MoveBodies(dt);
    FindContacts();
}

void PhysicsWorld2D::MoveBodies(float dt) {
    for (const auto& member : bodies_.Members()) {
        Rigidbody2D& body = *member.item;
        if (body.bodyType == BodyType2D::Static) continue;
        // The velocity changes before the move, so gravity already counts in this sub-step's
        // displacement.
        if (body.bodyType == BodyType2D::Dynamic)
            body.velocity.y -= kGravity * body.gravityScale * dt;
        MoveBy(body, body.velocity * dt);
    }
}

void PhysicsWorld2D::FindContacts() {
    const auto& members = colliders_.Members();
    shapes_.resize(members.size());
    bounds_.resize(members.size());
    bodyOf_.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        shapes_[i] = members[i].item->WorldShape();
        // Reaching a little further finds the resting contacts that the skin keeps alive.
        physics::Aabb b = physics::Bounds(shapes_[i]);
        b.min = b.min - Vec3{kContactSkin, kContactSkin, 0};
        b.max = b.max + Vec3{kContactSkin, kContactSkin, 0};
        bounds_[i] = b;
        bodyOf_[i] = members[i].item->AttachedRigidbody();
    }
    broadphase_.FindPairs(bounds_, candidates_);
    for (const auto& [i, j] : candidates_) {
        const Collider2D& a = *members[i].item;
        const Collider2D& b = *members[j].item;
        if (&a.Object() == &b.Object()) continue;
        // Without the null test, two volumes that both lack a body would pass for parts of one,
        // and a trigger among them would go unreported.
        if (bodyOf_[i] && bodyOf_[i] == bodyOf_[j]) continue;  // parts of one body
        // The shapes date from before this sub-step's pushes, so a body moved by an earlier pair
        // is still measured where it was.
        const physics::Separation2D s = physics::Separate(shapes_[i], shapes_[j]);
        const physics::PairKey key = physics::MakePairKey(members[i].id, members[j].id);
        if (a.isTrigger || b.isTrigger) {
            if (s.gap <= 0) triggers_.Touch(key);
            continue;
        }
        const bool moving = (bodyOf_[i] && bodyOf_[i]->bodyType != BodyType2D::Static) ||
                            (bodyOf_[j] && bodyOf_[j]->bodyType != BodyType2D::Static);
        // A pair pushed apart to a gap of about zero stays within the skin and so keeps touching,
        // instead of entering again every frame. Only real overlap is pushed.
        if (!moving || s.gap > kContactSkin) continue;
        collisions_.Touch(key);
        // Must come before Resolve, which changes the velocities the impact records.
        RecordImpact(i, j, s);
        if (s.gap < 0) Resolve(i, j, s);
    }
}

// Pushes the pushable bodies apart along the normal, in inverse proportion to their masses, and
// removes (or, with bounciness, reverses) their approach speed.
void PhysicsWorld2D::Resolve(std::size_t i, std::size_t j, const physics::Separation2D& s) {
    Rigidbody2D* a = bodyOf_[i];
    Rigidbody2D* b = bodyOf_[j];
    const float invA = a ? a->InverseMass() : 0.0f;
    const float invB = b ? b->InverseMass() : 0.0f;
    const float inv = invA + invB;
    // Neither side can be pushed; this also keeps the divisions below from dividing by zero.
    if (inv <= 0) return;
    // With a gap of -0.3 and inverse masses 2 and 1, push is 0.1: a moves back 0.2 and b forward
    // 0.1, which closes the overlap.
    const float push = -s.gap / inv;
    if (a && invA > 0) MoveBy(*a, s.normal * (-push * invA));
    if (b && invB > 0) MoveBy(*b, s.normal * (push * invB));
    const float approach = Dot(VelocityOf(b) - VelocityOf(a), s.normal);
    if (approach >= 0) return;
    const auto& members = colliders_.Members();
    const float e = Clamp01(std::max(members[i].item->bounciness, members[j].item->bounciness));
    // An approach of -4 with e 0.5 against a fixed volume leaves the body parting at 2.
    const float impulse = -(1 + e) * approach / inv;
    if (a && invA > 0) a->velocity = a->velocity - s.normal * (impulse * invA);
    if (b && invB > 0) b->velocity = b->velocity + s.normal * (impulse * invB);
}

void PhysicsWorld2D::RecordImpact(std::size_t i, std::size_t j, const physics::Separation2D& s) {
    const auto& members = colliders_.Members();
    const physics::PairKey key = physics::MakePairKey(members[i].id, members[j].id);
    // This looks at the last report's pairs, as the ones gathered since are not in it yet; the
    // search below covers those.
    if (collisions_.Touching(key)) return;  // not new: nothing will be reported
    const auto same = [&](const Impact& x) { return x.key == key; };
    if (std::any_of(impacts_.begin(), impacts_.end(), same)) return;  // the first touch counts
    // If i has id 7 and j id 3, the key is {3, 7}, so the normal and velocity from i to j are both
    // reversed.
    const bool flipped = members[i].id != key.a;
    const Vec2 normal = flipped ? s.normal * -1.0f : s.normal;
    const Vec2 relative = VelocityOf(bodyOf_[j]) - VelocityOf(bodyOf_[i]);
    impacts_.push_back({key, normal, flipped ? relative * -1.0f : relative});
}

// ---- reporting ----

void PhysicsWorld2D::ReportContacts() {
    triggers_.EndStep(entered_);
    // Delivered before the next EndStep, which overwrites entered_.
    for (const physics::PairKey key : entered_) DeliverTrigger(key);
    collisions_.EndStep(entered_);
    std::sort(impacts_.begin(), impacts_.end(),
              [](const Impact& x, const Impact& y) { return x.key < y.key; });
    for (const physics::PairKey key : entered_) {
        // A trigger handler that removes a volume makes its ongoing collisions look new here, but
        // they have no impact and are passed over.
        auto it = std::lower_bound(impacts_.begin(), impacts_.end(), key,
                                   [](const Impact& x, physics::PairKey k) { return x.key < k; });
        if (it != impacts_.end() && it->key == key) DeliverCollision(*it);
    }
    impacts_.clear();
}

void PhysicsWorld2D::DeliverTrigger(physics::PairKey key) {
    physics::TellPair(
        colliders_, key, told_,
        [](Component& c, Collider2D&, Collider2D& other, bool) { c.OnTriggerEntered2D(other); });
}

void PhysicsWorld2D::DeliverCollision(const Impact& impact) {
    physics::TellPair(colliders_, impact.key, told_,
                      [&](Component& c, Collider2D& own, Collider2D& other, bool first) {
                          // The impact is stored as the pair's first volume sees it, so the second
                          // gets it reversed and both normals point at the other object.
                          const float sign = first ? 1.0f : -1.0f;
                          Collision2D collision{&other, &own, other.AttachedRigidbody(),
                                                impact.normal * sign,
                                                impact.relativeVelocity * sign};
                          c.OnCollisionEntered2D(collision);
                      });
}

}  // namespace engine
