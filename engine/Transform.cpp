#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"

namespace engine {

// The right-hand rotation acts first, so the order of the operands matters.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

namespace {
Quat AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * kDeg2Rad * 0.5f;
    // Most angles of a scene are 0: sin(±0) is that same zero and cos(±0) is 1, exactly.
    const float s = half == 0 ? half : std::sin(half);
    const float c = half == 0 ? 1.0f : std::cos(half);
    return {c, ax * s, ay * s, az * s};
}
float Wrap360(float deg) {
    // Within a turn already (-0 included) the remainder is the angle itself, exactly.
    float d = deg >= 0 && deg < 360.0f ? deg : std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise near a whole turn reads as 0, not 359.99998.
    if (360.0f - d < 1e-4f) d = 0;
    return d;
}
}  // namespace

Quat Quat::FromEuler(Vec3 e) {
    // The items that turn on the spot all ask for the same turn within a frame: the last turn
    // worked out on this thread is kept, keyed by the bits of its angles.
    struct Last {
        std::array<std::uint32_t, 3> angles{};
        Quat turn{};
        bool valid = false;
    };
    thread_local Last last;
    const std::array<std::uint32_t, 3> angles{std::bit_cast<std::uint32_t>(e.x),
                                              std::bit_cast<std::uint32_t>(e.y),
                                              std::bit_cast<std::uint32_t>(e.z)};
    if (last.valid && last.angles == angles) return last.turn;
    const Quat turn = AxisAngle(0, 1, 0, e.y) * AxisAngle(1, 0, 0, e.x) * AxisAngle(0, 0, 1, e.z);
    last = {angles, turn, true};
    return turn;
}

Vec3 Quat::ToEuler() const {
    // Inverse of y * x * z composition.
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With x near a quarter turn, y and z turn about the same axis, so z is set to 0 and y takes
    // the whole turn. This also keeps a sinX rounded past 1 out of asin.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

bool Quat::IsIdentity() const {
    return std::bit_cast<std::uint32_t>(w) == std::bit_cast<std::uint32_t>(1.0f) &&
           std::bit_cast<std::uint32_t>(x) == 0 && std::bit_cast<std::uint32_t>(y) == 0 &&
           std::bit_cast<std::uint32_t>(z) == 0;
}

Vec3 Quat::Rotate(Vec3 v) const {
    // Most objects are not turned. The products below with exactly (1, 0, 0, 0) leave a finite
    // vector as it is, save that a -0 comes out as 0: the same bits, without the 32 products.
    if (IsIdentity() && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
        return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    const Quat p{0, v.x, v.y, v.z};
    const Quat r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    // Each axis taken modulo a whole turn is the same rotation; read back in [0, 360).
    localEuler_ = {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
    localRotation_ = Quat::FromEuler(degrees);
    NotePlain();
    Invalidate();
}

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Up the chain, each level's local values applied in turn. A level neither turned nor scaled
    // scales by exactly 1 and turns as Quat::Rotate does for no turn: a finite point plus 0.
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->ParentTransform()) {
        if (t->plain_ && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            p = t->localPosition_ + Vec3{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
        } else {
            p = t->localPosition_ + t->localRotation_.Rotate(Scale(p, t->localScale_));
        }
    }
    return p;
}

void Transform::NotePlain() {
    const auto one = std::bit_cast<std::uint32_t>(1.0f);
    plain_ = localRotation_.IsIdentity() && std::bit_cast<std::uint32_t>(localScale_.x) == one &&
             std::bit_cast<std::uint32_t>(localScale_.y) == one &&
             std::bit_cast<std::uint32_t>(localScale_.z) == one;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation_.Inverse().Rotate(inParent - localPosition_);
    // A scale of 0 flattens the axis, so the original coordinate is lost and 0 stands in.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Transform::~Transform() {
    for (TransformWatcher* w : watchers_) w->OnTransformGone();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end())
        watchers_.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(watchers_, &watcher);
}

void Transform::Invalidate() {
    // A watcher always reads the world values before it watches, so one that has anything to
    // learn is reached here: values already forgotten were told of when they were forgotten.
    if (!worldValid_) return;  // nothing below remembers anything either
    worldValid_ = false;
    for (TransformWatcher* w : watchers_) w->OnTransformChanged();
    for (std::size_t i = 0; i < owner_.ChildCount(); ++i)
        owner_.Child(i).GetTransform().Invalidate();
}

// The same arithmetic as walking the chain each time, so remembered values match fresh ones to the
// bit; only the position still walks, since it goes through every ancestor's local values.
void Transform::Refresh() const {
    if (worldValid_) return;
    const Transform* parent = ParentTransform();
    if (parent) {
        // Parent first: its remembered rotation and scale are read below, and Invalidate would
        // stop at a forgotten parent without reaching a valid child.
        parent->Refresh();
        worldPosition_ = parent->TransformPoint(localPosition_);
        worldRotation_ = parent->worldRotation_ * localRotation_;
        worldScale_ = Scale(parent->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldValid_ = true;
    ++worldVersion_;
}

Vec3 Transform::Position() const {
    Refresh();
    return worldPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
    Invalidate();
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent ? parent->Rotation().Inverse() * world : world;
    localEuler_ = localRotation_.ToEuler();
    NotePlain();
    Invalidate();
}

Vec3 Transform::LossyScale() const {
    Refresh();
    return worldScale_;
}

}  // namespace engine
