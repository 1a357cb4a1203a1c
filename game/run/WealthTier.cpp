/*
 * Computes the tier afresh from the money each time, keeping no memory of earlier tiers, and
 * publishes it through GameManager. With threshold 10 the start is 2, so 8 money at step 2 is
 * three steps, BelewRich.
 */
#include "game/run/WealthTier.h"

#include <algorithm>
#include <cmath>

#include "game/SaturatingMath.h"
#include "game/run/GameManager.h"

namespace {

constexpr float kStartingShare = 0.26f;
constexpr float kSmallestStep = 0.1f;

}  // namespace

std::int32_t WealthTier::StartingMoney(std::int32_t threshold) {
    return TruncateToInt32(static_cast<float>(threshold) * kStartingShare);
}

welthStatus WealthTier::For(std::int32_t money, std::int32_t threshold, float step) {
    // Widened to 64 bits so the subtraction cannot overflow.
    const std::int64_t gained =
        static_cast<std::int64_t>(money) - StartingMoney(std::max(threshold, 0));
    if (gained <= 0) return welthStatus::Poor;
    const double size = step >= kSmallestStep ? step : 1.0;  // also when step is no number
    // The small addend absorbs rounding: 1 divided by 0.2f comes out just under 5 and must still
    // count as 5.
    const double steps = std::floor(static_cast<double>(gained) / size + 1e-6);
    const double top = static_cast<double>(welthStatus::Bling);
    return static_cast<welthStatus>(static_cast<int>(std::min(steps, top)));
}

void WealthTier::Follow(std::int32_t money, std::int32_t threshold) {
    if (GameManager::finalPatchRuning) return;
    GameManager::welthStatus = For(money, threshold, moneyPerStep);
}
