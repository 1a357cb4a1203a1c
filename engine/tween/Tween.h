#pragma once
// One running tween: a property going from its value when the delay ends to an end value, pass
// after pass, as its loop mode says. It keeps its own time, so pausing simply stops the clock.
//
// A pass that ends on a frame writes the pass's end value on that frame; the time past the end is
// carried into the next pass, which shows from the following frame on. At most one pass ends per
// frame, so a long frame never leaves a backlog of passes behind.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"
#include "engine/tween/TweenIds.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

struct TweenSettings {
    float duration = 0;  // seconds of game time per pass; 0 jumps to the end value at once
    float delay = 0;     // seconds before the first pass
    Ease ease = Ease::Linear;
    LoopMode loop = LoopMode::Once;
    int passes =
        0;  // repeating modes: passes before completing, 0 for endless (a there-and-back is 2)
};

class Tween {
  public:
    enum class Outcome : std::uint8_t { Waiting, Updated, Completed };

    Tween(TweenId id, TweenTarget target, Vec3 end, TweenSettings settings);

    [[nodiscard]] TweenId Id() const { return id_; }
    [[nodiscard]] const TweenTarget& Target() const { return target_; }

    // callbacks: after each write, and once after the last one
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    // When set, the tween is dropped once this component is destroyed, so its callbacks never
    // reach a destroyed component.
    void SetOwner(Component& owner);

    // state
    [[nodiscard]] bool IsDone() const { return done_; }
    void MarkDone() { done_ = true; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // True when the target or the owner is gone.
    [[nodiscard]] bool IsOrphaned() const;

    // Game seconds since the last call (the first call counts from `clock` at creation).
    [[nodiscard]] double TakeStep(double clock);
    void StampClock(double clock) { lastClock_ = clock; }
    // Lets `seconds` pass and writes the property when a pass is under way.
    [[nodiscard]] Outcome Step(double seconds);

  private:
    [[nodiscard]] bool IsLastPass() const;
    [[nodiscard]] Vec3 ValueAt(float fraction) const;
    void BeginNextPass();

    TweenId id_;
    TweenTarget target_;
    Vec3 from_{};
    Vec3 to_;
    TweenSettings settings_;
    Ref<Component> owner_;
    bool hasOwner_ = false;

    double lastClock_ = 0;
    double waited_ = 0;     // time spent in the delay
    double passTime_ = 0;   // time into the current pass
    int passesDone_ = 0;    // counted only when the passes are limited
    bool started_ = false;  // the delay is over and the start value taken
    bool backward_ = false;
    bool paused_ = false;
    bool done_ = false;
};

}  // namespace engine
