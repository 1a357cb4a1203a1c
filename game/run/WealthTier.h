#pragma once
// How the runner's wealth tier follows its money. A level starts every runner at Poor, with 26 %
// of the threshold; each twentieth of the threshold gained on the track lifts the tier one step,
// up to Bling, and losing it drops the tier again (never below Poor). With the result's stars
// (one from Normal, two from Business) an average run, two steps up, earns one star, a strong
// run, five steps up, earns two, and a weak one none. The finale's spending does not count: the
// walk pays the figures, it does not make the run a weaker one.
#include <cstdint>

#include "game/run/welthStatus.h"

class WealthTier {
  public:
    WealthTier() = delete;

    static constexpr std::int32_t kStepsPerThreshold = 20;

    // The tier of `money` on a level of threshold `threshold` (Poor when the level has none).
    [[nodiscard]] static welthStatus For(std::int32_t money, std::int32_t threshold);
    // The runner's money at the start of that level, by the runner's own rule.
    [[nodiscard]] static std::int32_t StartingMoney(std::int32_t threshold);
    // Sets GameManager's tier from the runner's money, unless the finale is spending it.
    static void Follow(std::int32_t money, std::int32_t threshold);
};
