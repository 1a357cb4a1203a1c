/*
 * Owns the running tweens and moves them on once per frame. The factory methods return builders
 * whose Start comes back to Add, which checks the numbers, assigns an id and stores the tween.
 * Advance steps each stored tween and runs its callbacks, then Compact removes the finished ones
 * and takes in those started meanwhile. Ending a tween only flags it done, so callbacks can cancel
 * or start tweens while the list is being walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Scene data may hold anything; a tween with a bad time gets 0 and a warning instead of NaN writes
// or a pass that never ends.
float CheckedSeconds(float seconds, const char* what) {
    // isfinite turns away NaN and both infinities; an infinite delay, for one, would keep the
    // tween waiting forever.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("A tween was given the ") + what + " " + FloatText(seconds) +
                 "; it uses 0 instead.");
    return 0;
}

// Skips tweens flagged done, so a cancelled or completed tween counts as gone at once, although it
// stays in the list until Compact. The pointer returned holds only until the list next changes.
template <class Fn>
Tween* FindIn(std::vector<Tween>& list, Fn&& match) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Tween& t) { return !t.IsDone() && match(t); });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void TweenManager::Initialise(std::size_t capacity) {
    tweens_.reserve(capacity);
    // The waiting list gets about a quarter of the room: a capacity of 256 reserves 65 here.
    started_.reserve(capacity / 4 + 1);
    initialised_ = true;
}

// ---- starting ----

TweenBuilder TweenManager::MoveX(GameObject& object, float to, float duration) {
    // The zeros are fillers: TweenTarget writes only the components its property has, so moving x
    // to 5 from (1, 2, 3) ends at (5, 2, 3).
    return {*this, {object, TweenProperty::PositionX}, {to, 0, 0}, duration};
}
TweenBuilder TweenManager::MoveY(GameObject& object, float to, float duration) {
    return {*this, {object, TweenProperty::PositionY}, {0, to, 0}, duration};
}
TweenBuilder TweenManager::MoveZ(GameObject& object, float to, float duration) {
    return {*this, {object, TweenProperty::PositionZ}, {0, 0, to}, duration};
}
TweenBuilder TweenManager::Move(GameObject& object, Vec3 to, float duration) {
    return {*this, {object, TweenProperty::Position}, to, duration};
}
TweenBuilder TweenManager::MoveLocalX(GameObject& object, float to, float duration) {
    return {*this, {object, TweenProperty::LocalPositionX}, {to, 0, 0}, duration};
}
TweenBuilder TweenManager::MoveLocalY(GameObject& object, float to, float duration) {
    return {*this, {object, TweenProperty::LocalPositionY}, {0, to, 0}, duration};
}
TweenBuilder TweenManager::MoveLocalZ(GameObject& object, float to, float duration) {
    return {*this, {object, TweenProperty::LocalPositionZ}, {0, 0, to}, duration};
}
TweenBuilder TweenManager::MoveLocal(GameObject& object, Vec3 to, float duration) {
    return {*this, {object, TweenProperty::LocalPosition}, to, duration};
}
TweenBuilder TweenManager::Scale(GameObject& object, Vec3 to, float duration) {
    return {*this, {object, TweenProperty::LocalScale}, to, duration};
}
TweenBuilder TweenManager::MoveAnchoredX(ui::RectTransform& rect, float to, float duration) {
    return {*this, {rect, TweenProperty::AnchoredX}, {to, 0, 0}, duration};
}
TweenBuilder TweenManager::MoveAnchoredY(ui::RectTransform& rect, float to, float duration) {
    return {*this, {rect, TweenProperty::AnchoredY}, {0, to, 0}, duration};
}
TweenBuilder TweenManager::MoveAnchored(ui::RectTransform& rect, Vec2 to, float duration) {
    return {*this, {rect, TweenProperty::AnchoredXY}, {to.x, to.y, 0}, duration};
}

TweenId TweenManager::Add(TweenTarget target, Vec3 end, TweenSettings settings,
                          std::function<void()> onUpdate, std::function<void()> onComplete,
                          Component* owner) {
    if (!initialised_) Initialise();
    settings.duration = CheckedSeconds(settings.duration, "duration");
    settings.delay = CheckedSeconds(settings.delay, "delay");
    // A negative count becomes 0, which means endless for the repeating modes.
    settings.passes = std::max(settings.passes, 0);
    const TweenId id = ids_.Next([this](TweenId candidate) { return Find(candidate) != nullptr; });
    // Appending to tweens_ during the step could reallocate it and leave Advance's loop and its
    // current tween reference dangling, so new tweens wait in started_.
    std::vector<Tween>& list = advancing_ ? started_ : tweens_;
    Tween& tween = list.emplace_back(id, target, end, settings);
    tween.onUpdate = std::move(onUpdate);
    tween.onComplete = std::move(onComplete);
    if (owner) tween.SetOwner(*owner);
    // Without this stamp the first step would count from clock 0 and take in all the time before
    // the tween was started.
    tween.StampClock(Now());
    return id;
}

// ---- control ----

Tween* TweenManager::Find(TweenId id) {
    // Id 0 is never handed out, so the search can be skipped.
    if (id == kNoTween) return nullptr;
    const auto match = [id](const Tween& t) { return t.Id() == id; };
    if (Tween* t = FindIn(tweens_, match)) return t;
    return FindIn(started_, match);
}

const Tween* TweenManager::Find(TweenId id) const {
    // The other overload only searches and alters nothing, so casting const away here has no
    // effect on the manager.
    return const_cast<TweenManager*>(this)->Find(id);
}

// Only sets the flag; the tween and its callbacks are destroyed in the Compact that ends a step.
// That lets a callback cancel its own tween while it is still running.
bool TweenManager::Cancel(TweenId id) {
    Tween* t = Find(id);
    if (t) t->MarkDone();
    return t != nullptr;
}

// Searches both lists, so tweens started earlier in the same step are cancelled as well. Those
// already done are not counted again.
std::size_t TweenManager::CancelAll(const GameObject& object) {
    std::size_t n = 0;
    for (auto* list : {&tweens_, &started_})
        for (Tween& t : *list)
            if (!t.IsDone() && t.Target().Object() == &object) {
                t.MarkDone();
                ++n;
            }
    return n;
}

void TweenManager::Pause(TweenId id) {
    if (Tween* t = Find(id)) t->SetPaused(true);
}

void TweenManager::Resume(TweenId id) {
    if (Tween* t = Find(id)) t->SetPaused(false);
}

bool TweenManager::IsTweening(TweenId id) const {
    return Find(id) != nullptr;
}

bool TweenManager::IsPaused(TweenId id) const {
    const Tween* t = Find(id);
    return t && t->IsPaused();
}

bool TweenManager::IsTweening(const GameObject& object) const {
    const auto on = [&](const Tween& t) { return !t.IsDone() && t.Target().Object() == &object; };
    return std::any_of(tweens_.begin(), tweens_.end(), on) ||
           std::any_of(started_.begin(), started_.end(), on);
}

std::size_t TweenManager::Count() const {
    const auto live = [](const Tween& t) { return !t.IsDone(); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(started_.begin(), started_.end(), live));
}

// ---- frame ----

double TweenManager::Now() const {
    // Add and Advance must read the same clock, since a tween's step is the difference between the
    // two readings.
    return clock_ ? clock_->Now() : ownClock_;
}

void TweenManager::Advance(float dt) {
    if (advancing_) return;  // a callback cannot run the step again from inside it
    // With an engine clock, dt is not used at all: the steps come from the differences in that
    // clock.
    if (!clock_ && dt > 0) ownClock_ += dt;
    const double now = Now();
    advancing_ = true;
    // Callbacks only append to started_ and flag tweens done, so tweens_ stays put during the pass.
    for (Tween& tween : tweens_) AdvanceOne(tween, now);
    advancing_ = false;
    Compact();
}

void TweenManager::AdvanceOne(Tween& tween, double now) {
    // Taken before the checks below so that the stamp moves on paused frames too. A tween paused
    // for 3 seconds then resumes with one frame's step instead of a 3 second jump.
    const double step = tween.TakeStep(now);
    if (tween.IsDone() || tween.IsPaused()) return;
    // Checked before Step, so a tween whose target or owner is gone neither writes nor calls back.
    if (tween.IsOrphaned()) {
        tween.MarkDone();
        return;
    }
    const Tween::Outcome outcome = tween.Step(step);
    if (outcome == Tween::Outcome::Waiting) return;
    if (tween.onUpdate) Engine::CallSafely(tween.onUpdate);
    // The update callback may have cancelled it: then there is no completion.
    if (outcome != Tween::Outcome::Completed || tween.IsDone()) return;
    // Flagged before the callback runs, so inside it IsTweening is already false for this id and
    // Cancel returns false.
    tween.MarkDone();
    if (tween.onComplete) Engine::CallSafely(tween.onComplete);
}

void TweenManager::Compact() {
    // erase_if keeps the order of the remaining tweens, and the new ones go behind them, so
    // tweens_ stays in start order. The later tween on a shared property therefore still writes
    // last.
    std::erase_if(tweens_, [](const Tween& t) { return t.IsDone(); });
    for (Tween& t : started_)
        if (!t.IsDone()) tweens_.push_back(std::move(t));
    // Also discards tweens that were started and cancelled within the same step. clear keeps the
    // capacity for later frames.
    started_.clear();
}

}  // namespace engine
