#pragma once
// The home screen, the hub of the game: PLAY starts the level to play (loaded in the background,
// with a fill bar showing the load), and a row of buttons opens the meta screens. It shows the
// coin balance and the number of the level PLAY starts. A player who has never answered the
// consent question is sent to the consent screen the moment it is enabled.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct SceneLoad;
}
class Haptics;

class HomeScreen : public engine::Component {
  public:
    // While activation is held back the engine stops a background load's progress here.
    static constexpr float kHeldBackProgress = 0.9f;

    // ---- scene fields ----
    engine::Ref<engine::ui::Image> fill;      // filled 0 to 1 as the level scene loads
    engine::Ref<engine::ui::Text> coinText;   // the coin balance ("0,0"); optional
    engine::Ref<engine::ui::Text> levelText;  // the number of the level PLAY starts; optional

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    // ---- operations for the scene's buttons ----
    void PlayButton();
    void PlaySpinButtonClick();
    void PlaySkinsButtonClick();
    void SettingsBtnClick();
    void OpenDailyReward();
    void OpenRewardedVideo();

  private:
    engine::Routine LoadYourAsyncScene();
    void OnCoinChange(std::int32_t coins);
    void ShowLevelToPlay();
    void addHapics();

    engine::Ref<Haptics> haptics;
    std::shared_ptr<engine::SceneLoad> loading_;  // the level's background load, once started
};
