#include "scenes/game/LevelTable.h"

#include <algorithm>
#include <array>

namespace scenes::game {
namespace {

constexpr std::int32_t kRichChance = 5;

// The reward's coins per point of score (the money left after the finale, plus a fifth). Against
// the shop's prices (the cheapest skin costs 500): at 4 a careful player's wins pay for it after
// ten levels and an average player's after twelve, while a level's own reward stays near what a
// video or a turn of the wheel gives at once (docs/level-table.md).
constexpr std::int32_t kCoinsPerPoint = 4;

// Levels 1 to 3 are where a new player learns to steer: their walls cost money instead of the run,
// and they start with about seven money (a little more than later levels), so a player who steers
// at all does not lose them; the way holds what a strong run brings on top, and a tier step is a
// single item, so a newcomer who weaves and picks up a couple of bottles already earns a star.
constexpr std::int32_t kSoftWallLevels = 3;

// Every level has the same item mix (bounds 5 and 5: six rich items in ten, a third of them
// conditioners, the only item that pays) and hidden sides with the same chance from level 12 on;
// what rises with the level is the track (ten patches, then 1.2 per level), the walls on it and
// the gaps, and with them what a careful run can gain. The rows follow that gain, measured with
// the autopilots (tr_level_table, docs/level-table.md):
// - the start (26 % of the threshold) rises slowly, so the score and the reward of a good run
//   rise with the level while a run that gains nothing walks only a short way in the finale;
// - the tier step is about a fifth of what a careful run gains at the least, so such a run
//   climbs to Business (two stars), an average one two to four steps (one star), a careless
//   one none;
// - the way (2 + n × (n − 1)) holds the start plus the most a careful run was seen to gain, so
//   a strong run walks most of it past most figures and nobody is turned away at the gate for
//   playing well.
// Row: threshHoldPerLevel, money per tier step, {stripes, figures}.
struct Row {
    std::int32_t threshHoldPerLevel;
    float moneyPerTierStep;
    FinaleValues finale;
};

constexpr std::array<Row, kTunedLevels> kRows = {{
    {27, 1.0f, {6, 8}},  // 1: threshold 27, start 7, way 32
    {28, 1.0f, {6, 8}},  // 2: threshold 28, start 7, way 32
    {15, 1.0f, {6, 8}},  // 3: threshold 30, start 7, way 32
    {6, 1.4f, {5, 7}},   // 4: threshold 18, start 4, way 22
    {5, 1.4f, {5, 7}},   // 5: threshold 20, start 5, way 22
    {4, 1.4f, {5, 7}},   // 6: threshold 20, start 5, way 22
    {4, 1.4f, {5, 7}},   // 7: threshold 24, start 6, way 22
    {4, 1.4f, {5, 7}},   // 8: threshold 28, start 7, way 22
    {3, 1.4f, {6, 8}},   // 9: threshold 24, start 6, way 32
    {3, 2.0f, {6, 8}},   // 10: threshold 27, start 7, way 32
    {3, 2.0f, {6, 8}},   // 11: threshold 30, start 7, way 32
    {3, 1.4f, {6, 8}},   // 12: threshold 33, start 8, way 32
    {3, 1.4f, {6, 8}},   // 13: threshold 36, start 9, way 32
    {3, 1.4f, {6, 8}},   // 14: threshold 39, start 10, way 32
    {3, 1.4f, {6, 8}},   // 15: threshold 42, start 10, way 32
    {3, 1.4f, {6, 8}},   // 16: threshold 45, start 11, way 32
    {3, 1.4f, {7, 9}},   // 17: threshold 48, start 12, way 44
    {3, 1.4f, {7, 9}},   // 18: threshold 51, start 13, way 44
    {3, 1.4f, {7, 9}},   // 19: threshold 54, start 14, way 44
    {3, 1.4f, {7, 9}},   // 20: threshold 57, start 14, way 44
    {3, 2.4f, {7, 9}},   // 21: threshold 60, start 15, way 44
    {3, 2.4f, {7, 9}},   // 22: threshold 63, start 16, way 44
    {3, 2.4f, {7, 9}},   // 23: threshold 66, start 17, way 44
    {3, 2.4f, {7, 9}},   // 24: threshold 69, start 17, way 44
    {3, 2.4f, {7, 9}},   // 25: threshold 72, start 18, way 44
    {3, 2.4f, {8, 10}},  // 26: threshold 75, start 19, way 58
    {3, 2.4f, {8, 10}},  // 27: threshold 78, start 20, way 58
    {3, 2.4f, {8, 10}},  // 28: threshold 81, start 21, way 58
    {3, 2.4f, {8, 10}},  // 29: threshold 84, start 21, way 58
    {3, 2.4f, {8, 10}},  // 30: threshold 87, start 22, way 58
}};

}  // namespace

LevelValues ValuesForLevel(std::int32_t level) {
    const Row& row = kRows[static_cast<std::size_t>(std::clamp(level, 0, kTunedLevels - 1))];
    LevelValues values;
    values.threshHoldPerLevel = row.threshHoldPerLevel;
    values.maxRichProbablity = kRichChance;
    values.minRichProbablity = kRichChance;
    values.moneyPerTierStep = row.moneyPerTierStep;
    values.finale = row.finale;
    values.coinsPerPoint = kCoinsPerPoint;
    values.softWalls = level < kSoftWallLevels;
    return values;
}

}  // namespace scenes::game
