#pragma once
// The tweening library: starts tweens, advances them once per frame (step f of the frame loop) and
// lets callers pause, resume and cancel them by id or by object.
//
// Per frame, in the order the tweens were started: the property is written, then the tween's
// update callback runs; a tween's completion callback runs after its last write. The later of two
// tweens on the same property wins the frame. A tween started during the tween step (from a
// callback) first advances on the next frame. A tween's time is game time since its start call, so
// one started earlier in a frame sees 0 seconds pass in that frame's step.
//
// Tweens belong to the library, not to components: they outlive disabled components. A tween whose
// target (or owner, when it has one) is destroyed is dropped without a further write or callback.
// Cancelling runs no completion callback. An error that escapes a callback is logged and the tween
// goes on. Storage is reused, so a steady frame allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/tween/TweenBuilder.h"

namespace engine {

class GameObject;
class Time;
namespace ui {
class RectTransform;
}

class TweenManager {
  public:
    static constexpr std::size_t kDefaultCapacity = 256;

    // Runs on its own clock, which moves only by the steps given to Advance.
    TweenManager() = default;
    // Runs on game time: the engine's clock.
    explicit TweenManager(const Time& clock) : clock_(&clock) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // initialisation: the library lives as long as the engine, so it survives scene loads
    [[nodiscard]] bool IsInitialised() const { return initialised_; }
    // Reserves room for `capacity` tweens at once; starting a tween initialises with the default.
    void Initialise(std::size_t capacity = kDefaultCapacity);

    // starting: world position, local position, local scale
    [[nodiscard]] TweenBuilder MoveX(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder MoveY(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder MoveZ(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder Move(GameObject& object, Vec3 to, float duration);
    [[nodiscard]] TweenBuilder MoveLocalX(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder MoveLocalY(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder MoveLocalZ(GameObject& object, float to, float duration);
    [[nodiscard]] TweenBuilder MoveLocal(GameObject& object, Vec3 to, float duration);
    [[nodiscard]] TweenBuilder Scale(GameObject& object, Vec3 to, float duration);
    // starting: anchored position of a user-interface rectangle
    [[nodiscard]] TweenBuilder MoveAnchoredX(ui::RectTransform& rect, float to, float duration);
    [[nodiscard]] TweenBuilder MoveAnchoredY(ui::RectTransform& rect, float to, float duration);
    [[nodiscard]] TweenBuilder MoveAnchored(ui::RectTransform& rect, Vec2 to, float duration);
    // Called by TweenBuilder::Start. Bad numbers (negative or not finite) count as 0, with a
    // warning.
    TweenId Add(TweenTarget target, Vec3 end, TweenSettings settings,
                std::function<void()> onUpdate, std::function<void()> onComplete, Component* owner);

    // control; an unknown or finished id is ignored
    // False when no live tween has that id.
    bool Cancel(TweenId id);
    // Every tween of the object, including those of rectangles on it; returns how many.
    std::size_t CancelAll(const GameObject& object);
    void Pause(TweenId id);
    void Resume(TweenId id);
    [[nodiscard]] bool IsTweening(TweenId id) const;
    [[nodiscard]] bool IsPaused(TweenId id) const;
    [[nodiscard]] bool IsTweening(const GameObject& object) const;
    [[nodiscard]] std::size_t Count() const;

    // Step (f) of the frame.
    void Advance(float dt);

  private:
    [[nodiscard]] double Now() const;
    [[nodiscard]] Tween* Find(TweenId id);
    [[nodiscard]] const Tween* Find(TweenId id) const;
    void AdvanceOne(Tween& tween, double now);
    void Compact();

    const Time* clock_ = nullptr;
    double ownClock_ = 0;
    bool initialised_ = false;
    bool advancing_ = false;
    TweenIds ids_;
    std::vector<Tween> tweens_;   // in start order
    std::vector<Tween> started_;  // started during the tween step; they join after it
};

}  // namespace engine
