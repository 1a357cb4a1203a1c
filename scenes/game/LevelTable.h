#pragma once
// The scene's values per level number, tuned so that a careful run wins every level and a careless
// one loses it: the threshold (the runner starts with 26 % of it), the stripes of the final way
// (which take 2 + n × (n − 1) money, room for what a strong run brings) and the figures waiting
// along it. The level number stops rising at the last tuned level.
#include <cstdint>

#include "scenes/game/EndPatch.h"

namespace scenes::game {

struct LevelValues {
    std::int32_t threshHoldPerLevel = 500;  // times the level number (at least 1)
    FinaleValues finale;
};

inline constexpr std::int32_t kLongestTrack = 20;  // patches, reached by the last tuned level

// The values of a level number; one outside the table reads as its nearest end.
[[nodiscard]] LevelValues ValuesForLevel(std::int32_t level);

}  // namespace scenes::game
