#pragma once
// The scene's values per level number (the design of the level economy, docs/level-table.md):
// the threshold (the runner starts with 26 % of it), the bounds of the rich-item chance, the money
// that lifts the wealth tier one step, the stripes of the final way (which take 2 + n × (n − 1)
// money) with the figures waiting along it, the coins a point of the score pays, and whether the
// walls are soft. Past the last
// row the row stays and the tuning formulas go on with the level number.
#include <cstdint>

#include "scenes/game/EndPatch.h"

namespace scenes::game {

struct LevelValues {
    std::int32_t threshHoldPerLevel = 500;  // times the level number (at least 1)
    std::int32_t maxRichProbablity = 8;
    std::int32_t minRichProbablity = 2;
    float moneyPerTierStep = 2;
    FinaleValues finale;
    std::int32_t coinsPerPoint = 1;
    bool softWalls = false;  // walls cost money instead of the run (the first levels)
};

inline constexpr std::int32_t kTunedLevels = 30;   // level numbers 0 to 29: levels 1 to 30
inline constexpr std::int32_t kLongestTrack = 40;  // patches, reached by level number 33

// The values of a level number; a negative one reads as the first.
[[nodiscard]] LevelValues ValuesForLevel(std::int32_t level);

}  // namespace scenes::game
