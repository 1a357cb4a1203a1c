#include "game/run/LevelManager.h"

#include <algorithm>

#include "game/SaturatingMath.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelNumber.h"

namespace {

constexpr int kLevelMusic = 1;
constexpr double kChanceDropPerLevel = 0.5;
constexpr std::int32_t kLastLevelWithoutHiddenSides = 10;

}  // namespace

std::int32_t LevelManager::Level() const {
    return LevelNumber::Current();
}

void LevelManager::OnCreated() {
    GameManager::isControllerOn = true;
    GameManager::isGameOver = false;
    // A finale that ended at the gate never clears its flag; left set, it would freeze the wealth
    // tier and the walk animation of every later level of the launch.
    GameManager::finalPatchRuning = false;
    const LevelTuning tuning = TuningFor(Level());
    GameManager::WinningThreshHold = tuning.WinningThreshHold;
    GameManager::probablity = tuning.probablity;
    GameManager::HideProbablity = tuning.HideProbablity;
    GameManager::canStartHidePath = tuning.canStartHidePath;
    SoundManager::Instance->PlayLoopSound(kLevelMusic, 1.0f);
}

LevelTuning LevelManager::TuningFor(std::int32_t level) const {
    LevelTuning tuning;
    // Levels 0 and 1 share the first threshold.
    tuning.WinningThreshHold = SaturatingMul(threshHoldPerLevel, std::max(level, 1));
    tuning.probablity = ChanceFor(level);
    tuning.HideProbablity = ChanceFor(level);
    tuning.canStartHidePath = level > kLastLevelWithoutHiddenSides;
    return tuning;
}

// Both chances fall by half a point per level between the two bounds. The bounds are applied one
// after the other, the lower first, so reversed bounds from the scene still give a defined value.
std::int32_t LevelManager::ChanceFor(std::int32_t level) const {
    const std::int32_t chance =
        TruncateToInt32(static_cast<double>(maxRichProbablity) - level * kChanceDropPerLevel);
    if (chance < minRichProbablity) return minRichProbablity;
    if (chance > maxRichProbablity) return maxRichProbablity;
    return chance;
}
