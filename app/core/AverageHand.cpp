/*
 * Steers with a held target: between decisions Steer repeats the last one, and a decision filters
 * what is seen, may misjudge one item, asks ChooseLane for the rich lane and shifts the answer.
 * The draws share one state, so their order is part of the result for a given seed.
 */
#include "app/core/AverageHand.h"

#include <algorithm>

namespace app {
namespace {

constexpr float kSideLimit = 1.35f;
constexpr float kItemSize = 1.0f;  // larger things (a gap in the road) are neither overlooked nor
                                   // taken for something else

bool ItemSized(const SeenThing& thing) {
    return thing.maxX - thing.minX < kItemSize && thing.farZ - thing.nearZ < kItemSize;
}

}  // namespace

AverageHand::AverageHand(std::uint64_t seed, AverageHabits habits) : habits_(habits), state_(seed) {
    believed_.reserve(kSeenAhead);
}

// splitmix64: small, and the same stream everywhere.
float AverageHand::Chance() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float AverageHand::Spread(float half) {
    // A draw of 0.75 with half 0.2 gives 0.1.
    return (Chance() * 2 - 1) * half;
}

float AverageHand::Steer(engine::Vec3 runner, float halfWidth, std::span<const SeenThing> seen,
                         double now) {
    if (now >= nextDecision_) {
        Decide(runner, halfWidth, seen);
        nextDecision_ =
            now + habits_.reactionSeconds + Spread(static_cast<float>(habits_.reactionSpread));
    }
    return target_;
}

void AverageHand::Decide(engine::Vec3 runner, float halfWidth, std::span<const SeenThing> seen) {
    believed_.clear();
    for (const SeenThing& thing : seen) {
        const bool deadly = thing.kind == SeenThing::Kind::Deadly;
        // A large thing that is not deadly takes no draw, so changing these tests shifts the later
        // ones.
        const bool overlooked =
            deadly ? Chance() < habits_.missWall : ItemSized(thing) && Chance() < habits_.missItem;
        if (overlooked) continue;
        believed_.push_back(thing);
    }
    // Now and then the nearest poor item looks like a good one.
    if (Chance() < habits_.wrongChoice) {
        SeenThing* nearest = nullptr;
        for (SeenThing& thing : believed_)
            if (thing.kind == SeenThing::Kind::Poor && ItemSized(thing) &&
                (!nearest || thing.nearZ < nearest->nearZ))
                nearest = &thing;
        // Changes the bot's own copy; the caller's list keeps the real kind.
        if (nearest) nearest->kind = SeenThing::Kind::Conditioner;
    }
    const float lane = ChooseLane(AutopilotMode::Rich, runner, halfWidth, believed_);
    // A lane of 1.3 shifted by 0.1 is held at 1.35.
    target_ = std::clamp(lane + Spread(habits_.aimSpread), -kSideLimit, kSideLimit);
}

}  // namespace app
