#pragma once
// The level HUD: re-arms the run when the level starts, shows the level number and the coin
// balance, handles pause, resume, replay, next, home and back, shows the result panel when the
// run is lost, and schedules the level's ads (interstitial load, rewarded-video request, top
// banner) a second after the start.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class GameCompleteUIPanel;
class Haptics;

class CanvasController : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::Text> scoreText;            // the score, plain decimal
    engine::Ref<engine::ui::Text> LevelPanelscoreText;  // the score on the result panel
    std::int32_t score = 0;                             // the last score
    engine::Ref<engine::GameObject> CompletePanel;      // carries the GameCompleteUIPanel
    engine::Ref<engine::ui::Text> LevelText;            // the level number
    engine::Ref<engine::ui::Text> coinTxt;              // the coin balance

    // The result panel found at the start step; empty before it, or when the scene lacks one
    // (reading through it then raises a null-reference error).
    [[nodiscard]] const engine::Ref<GameCompleteUIPanel>& gameCompleteUIPanel() const {
        return gameComplete;
    }

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    // ---- handlers ----
    void OnCoinChange(std::int32_t coins);
    void GameLoseOver();
    void ReplayButton();
    void NextButton();
    void HomeButtonClick();
    void BackButtonClick();
    void PauseButtonClick();
    void ResumeButtonClick();

    void addHapics();

  private:
    engine::Routine HudStart();
    void Navigate(void (Haptics::*pattern)(), const char* scene,
                  const std::function<void()>& work = {});

    engine::Ref<GameCompleteUIPanel> gameComplete;
    engine::Ref<Haptics> haptics;
    std::int32_t playedLevel = 0;  // the level this scene plays, read at the start step
};
