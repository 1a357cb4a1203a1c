#include "scenes/game/LevelTable.h"

#include <array>

#include "game/run/LevelNumber.h"

namespace scenes::game {
namespace {

// Row L is level number L: threshHoldPerLevel, then the stripes and figures of the final way.
// Rich items thin out as L rises, so a strong run gains less; the threshold falls with it, so that
// such a run still climbs five wealth steps (a twentieth of the threshold each) and earns two
// stars. The way takes 44 (seven stripes) or 32 (six), more than a strong run brings.
constexpr std::array<LevelValues, LevelNumber::kLastTunedLevel + 1> kLevels = {{
    {40, {7, 5}},  // 0: threshold 40
    {40, {7, 5}},  // 1: 40
    {20, {7, 5}},  // 2: 40
    {12, {7, 5}},  // 3: 36
    {7, {7, 5}},   // 4: 28
    {5, {7, 6}},   // 5: 25
    {4, {7, 6}},   // 6: 24
    {3, {7, 6}},   // 7: 21
    {3, {7, 6}},   // 8: 24
    {3, {7, 6}},   // 9: 27
    {2, {6, 6}},   // 10: 20
    {1, {6, 6}},   // 11: 11
    {1, {6, 7}},   // 12 and on: the threshold is the level number, as on 11
    {1, {6, 7}},
    {1, {6, 7}},
    {1, {6, 7}},
    {1, {6, 7}},
}};

}  // namespace

LevelValues ValuesForLevel(std::int32_t level) {
    if (level < 0) return kLevels.front();
    if (level >= static_cast<std::int32_t>(kLevels.size())) return kLevels.back();
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace scenes::game
