#pragma once
// Tunes the level when the game scene creates it: the money threshold and the rich-item and
// hidden-side chances follow the level number, the run flags are re-armed and the level's music
// starts. The scene places it before the runner and the track so that they read this level's
// tuning, not the previous one's.
#include <cstdint>

#include "engine/Component.h"

// What one level number gives.
struct LevelTuning {
    std::int32_t WinningThreshHold = 0;
    std::int32_t probablity = 0;
    std::int32_t HideProbablity = 0;
    bool canStartHidePath = false;
};

class LevelManager : public engine::Component {
  public:
    // ---- scene fields ----
    std::int32_t threshHoldPerLevel = 500;
    std::int32_t maxRichProbablity = 8;  // chance on the first level, upper bound of both chances
    std::int32_t minRichProbablity = 2;  // lower bound of both chances

    [[nodiscard]] std::int32_t Level() const;

    void OnCreated() override;

    // The tuning of a level number with this component's values.
    [[nodiscard]] LevelTuning TuningFor(std::int32_t level) const;

  private:
    [[nodiscard]] std::int32_t ChanceFor(std::int32_t level) const;
};
