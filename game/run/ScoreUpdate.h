#pragma once
// Turns a won run into its result: the money left becomes the score and the reward (the score
// plus 20 %), the level's stars are stored from the wealth tier, and three seconds later the
// level is recorded as completed, the level after it becomes the one to play, and the result
// panel opens.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/run/welthStatus.h"

class CanvasController;

class ScoreUpdate : public engine::Component {
  public:
    static constexpr double kLevelCompleteDelay = 3.0;  // seconds between the win and the panel

    // ---- scene fields ----
    engine::Ref<CanvasController> cc;

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnDisabled() override;

    // ---- operations ----
    void CompleteWin();
    void LevelComplete();

    // The coins a score earns: the score plus 20 % of it, the share computed in single precision
    // and truncated toward zero; the sum sticks at the 32-bit limits.
    [[nodiscard]] static std::int32_t RewardFor(std::int32_t score);
    // 2 for the two top tiers, 1 from Normal up, 0 below.
    [[nodiscard]] static std::int32_t StarsFor(welthStatus tier);
    // The store key of a level's stars: "levelStars" and the 0-based index in decimal.
    [[nodiscard]] static std::string StarsKey(std::int32_t level);

  private:
    std::int32_t played = 0;  // the level won: its stars and progress are stored under it
};
