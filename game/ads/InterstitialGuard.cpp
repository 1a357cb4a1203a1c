/*
 * Refuses below three completed levels, then until 60 seconds after Shown.
 */
#include "game/ads/InterstitialGuard.h"

bool InterstitialGuard::Allows(std::int32_t levelsCompleted, double now) const {
    if (levelsCompleted < kNewcomerLevels) return false;
    return !lastShown_ || now - *lastShown_ >= kMinimumGap;
}
