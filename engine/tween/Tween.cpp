/*
 * Runs a single tween through its delay and passes. Each frame the manager takes the elapsed
 * seconds from TakeStep and gives them to Step, which sits out the delay, reads the start value,
 * then writes the eased value and sets up the next pass. The start value is read once, so later
 * passes reuse it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

Tween::Tween(TweenId id, TweenTarget target, Vec3 end, TweenSettings settings)
    : id_(id), target_(target), to_(end), settings_(settings) {}

void Tween::SetOwner(Component& owner) {
    owner_ = Ref<Component>(owner);
    // Tells a tween that never had an owner from one whose owner is gone; only the second is
    // orphaned.
    hasOwner_ = true;
}

bool Tween::IsOrphaned() const {
    return !target_.IsAlive() || (hasOwner_ && !owner_.IsAlive());
}

double Tween::TakeStep(double clock) {
    const double step = clock - lastClock_;
    lastClock_ = clock;
    return step > 0 ? step : 0;
}

Tween::Outcome Tween::Step(double seconds) {
    if (!started_) {
        waited_ += seconds;
        if (waited_ + kTimeEpsilon < settings_.delay) return Outcome::Waiting;
        started_ = true;
        from_ = target_.Read();
        // Time past the delay belongs to the first pass: with a delay of 0.5 and 0.6 waited, the
        // pass begins at 0.1.
        seconds = std::max(0.0, waited_ - settings_.delay);
    }
    passTime_ += seconds;
    const double duration = settings_.duration;
    const bool passEnds = duration <= 0 || passTime_ + kTimeEpsilon >= duration;
    const float p = passEnds ? 1.0f : static_cast<float>(passTime_ / duration);
    target_.Write(ValueAt(backward_ ? 1 - p : p));
    if (!passEnds) return Outcome::Updated;
    if (settings_.passes > 0) ++passesDone_;
    if (IsLastPass()) return Outcome::Completed;
    BeginNextPass();
    return Outcome::Updated;
}

bool Tween::IsLastPass() const {
    return settings_.loop == LoopMode::Once ||
           (settings_.passes > 0 && passesDone_ >= settings_.passes);
}

void Tween::BeginNextPass() {
    const double duration = settings_.duration;
    // With a duration of 0.5 and a pass time of 1.7, 1.2 is left over and fmod keeps 0.2; the
    // whole passes dropped are neither counted nor flip the direction. The max covers a pass ended
    // slightly early by kTimeEpsilon.
    passTime_ = duration > 0 ? std::fmod(std::max(0.0, passTime_ - duration), duration) : 0;
    if (settings_.loop == LoopMode::PingPong) backward_ = !backward_;
}

// Weighted so that both ends come out exactly: 0 gives the start value, 1 the end value.
Vec3 Tween::ValueAt(float fraction) const {
    const float e = EaseValue(settings_.ease, fraction);
    const auto mix = [e](float a, float b) { return a * (1 - e) + b * e; };
    return {mix(from_.x, to_.x), mix(from_.y, to_.y), mix(from_.z, to_.z)};
}

}  // namespace engine
