#include "game/run/WealthTier.h"

#include <algorithm>

#include "game/SaturatingMath.h"
#include "game/run/GameManager.h"

namespace {

constexpr float kStartingShare = 0.26f;

}  // namespace

std::int32_t WealthTier::StartingMoney(std::int32_t threshold) {
    return TruncateToInt32(static_cast<float>(threshold) * kStartingShare);
}

welthStatus WealthTier::For(std::int32_t money, std::int32_t threshold) {
    if (threshold <= 0) return welthStatus::Poor;
    const std::int64_t gained = static_cast<std::int64_t>(money) - StartingMoney(threshold);
    if (gained <= 0) return welthStatus::Poor;
    // Whole twentieths of the threshold, counted exactly: on a level of threshold 12 three money
    // are five steps.
    const std::int64_t steps = gained * kStepsPerThreshold / threshold;
    return static_cast<welthStatus>(
        std::min<std::int64_t>(steps, static_cast<std::int64_t>(welthStatus::Bling)));
}

void WealthTier::Follow(std::int32_t money, std::int32_t threshold) {
    if (GameManager::finalPatchRuning) return;
    GameManager::welthStatus = For(money, threshold);
}
