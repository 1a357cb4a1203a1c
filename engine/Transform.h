#pragma once
// An object's placement: local position, rotation (Euler angles in degrees) and scale relative to
// its parent, with the world values derived from the parent chain. The world values are kept once
// worked out, until a local write here or above, or a change of parent, forgets them.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    [[nodiscard]] static Quat FromEuler(Vec3 degrees);  // z, then x, then y, the usual order
    [[nodiscard]] Vec3 ToEuler() const;                 // degrees in [0, 360)
    [[nodiscard]] Quat Inverse() const { return {w, -x, -y, -z}; }
    // Exactly (1, 0, 0, 0), bit for bit: no turn, as a scene sets it.
    [[nodiscard]] bool IsIdentity() const;
    [[nodiscard]] Vec3 Rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
};

// Told when a transform's world values are forgotten, so that what was derived from them (a
// volume's world shape) is worked out again only then, not looked at every frame.
class TransformWatcher {
  public:
    // The world values of `watched` changed (a write there or above, or a new parent).
    virtual void OnTransformChanged() = 0;
    // `watched` goes away; it tells nothing more.
    virtual void OnTransformGone() = 0;

  protected:
    ~TransformWatcher() = default;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Invalidate();
    }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    [[nodiscard]] Quat LocalRotation() const { return localRotation_; }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        NotePlain();
        Invalidate();
    }
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, uniform}); }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(Quat world);
    [[nodiscard]] Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    // The product of the scales up the chain (exact for the axis-aligned scales the game uses).
    [[nodiscard]] Vec3 LossyScale() const;

    // Changes whenever the world values are worked out anew, after a write here or above or a new
    // parent: what was derived from them at an equal version still holds.
    [[nodiscard]] std::uint64_t WorldVersion() const {
        Refresh();
        return worldVersion_;
    }

    // A watcher is told of every change from the time it is added; add it after reading the world
    // values it derives from, so that the change that comes next is one it hears of.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

  private:
    // Re-parenting happens there, outside this class.
    friend class GameObject;
    friend class Engine;

    // Forgets the world values of this transform and everything under it.
    void Invalidate();
    [[nodiscard]] const Transform* ParentTransform() const;
    void Refresh() const;
    // Keeps plain_ true to what the local rotation and scale are now.
    void NotePlain();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    bool plain_ = true;  // no turn and a scale of exactly 1

    // Valid only together, and only while the parent's are valid too: so a transform whose values
    // are already forgotten has nothing remembered beneath it either.
    mutable bool worldValid_ = false;
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_ = Vec3::One();
    mutable std::uint64_t worldVersion_ = 0;

    std::vector<TransformWatcher*> watchers_;
};

}  // namespace engine
