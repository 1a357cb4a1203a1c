#pragma once
// How the runner's wealth tier follows its money. A level starts every runner at Poor, with 26 %
// of the threshold; every `moneyPerStep` money gained on the track lifts the tier one step, up to
// Bling, and losing it drops the tier again (never below Poor). The step is the level's own (the
// scene sets it with the level's values), sized to what the level's track offers: with the
// result's stars (one from Normal, two from Business) a careful run, five steps up, earns two, an
// average one, two to four steps up, one, and a careless one none. The finale's spending does not
// count: the walk pays the figures, it does not make the run a weaker one.
#include <cstdint>

#include "game/run/welthStatus.h"

class WealthTier {
  public:
    WealthTier() = delete;

    // Money gained per tier step on the level being played; set when the level's scene is made.
    static inline float moneyPerStep = 2;

    // The tier of `money` on a level of threshold `threshold` whose steps are `step` money each
    // (whole steps only; a step below a tenth, or no number, counts as 1).
    [[nodiscard]] static welthStatus For(std::int32_t money, std::int32_t threshold, float step);
    // The runner's money at the start of that level, by the runner's own rule.
    [[nodiscard]] static std::int32_t StartingMoney(std::int32_t threshold);
    // Sets GameManager's tier from the runner's money, unless the finale is spending it.
    static void Follow(std::int32_t money, std::int32_t threshold);
};
