#pragma once
// How an average player's thumb decides, for the driver's `average` autopilot. It sees what the
// careful bot sees and wants what it wants, but as a person does: it takes a moment to react (it
// re-decides only every few tenths of a second and holds its aim in between), it overlooks some
// things (an item or, more rarely, a wall), it now and then takes a poor item for a good one, and
// its aim is a little off. Its randomness is its own, so the level's draws stay those of the seed.
#include <cstdint>
#include <span>
#include <vector>

#include "app/core/Autopilot.h"
#include "engine/Math.h"

namespace app {

struct AverageHabits {
    double reactionSeconds = 0.25;  // between two decisions, on average
    double reactionSpread = 0.1;    // ± around it
    float missItem = 0.2f;          // chance, per decision, of overlooking an item
    float missWall = 0.008f;        // ... a deadly wall
    float wrongChoice = 0.06f;      // ... of taking the nearest poor item for a conditioner
    float aimSpread = 0.1f;         // ± across the track
};

class AverageHand {
  public:
    explicit AverageHand(std::uint64_t seed = 12, AverageHabits habits = {});

    // The lateral target for a runner of half-width `halfWidth` at `runner` at game time `now`.
    [[nodiscard]] float Steer(engine::Vec3 runner, float halfWidth, std::span<const SeenThing> seen,
                              double now);

  private:
    [[nodiscard]] float Chance();            // in [0, 1)
    [[nodiscard]] float Spread(float half);  // in [-half, half)
    void Decide(engine::Vec3 runner, float halfWidth, std::span<const SeenThing> seen);

    AverageHabits habits_;
    std::uint64_t state_;
    double nextDecision_ = -1;
    float target_ = 0;
    std::vector<SeenThing> believed_;  // kept to reuse its storage
};

}  // namespace app
