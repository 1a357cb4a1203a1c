#pragma once
// The level's result panel: "Comlete" with the reward to collect (or to double by watching a
// rewarded video) after a won run, "TryAgian" without the reward part after a lost one. It is
// shown by the HUD and lives inactive in the scene until then.
//
// While it is shown it polls the ad coordinator's reward flag after every frame's updates, so a
// rewarded video completed during that time pays the doubled reward in one go.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

class GameCompleteUIPanel : public engine::Component {
  public:
    // The collect button's reward after a collection: 10 times a draw from [5, 15).
    static constexpr std::int32_t kRedrawStep = 10;
    static constexpr int kRedrawMin = 5;
    static constexpr int kRedrawBound = 15;

    // ---- scene fields ----
    engine::Ref<engine::GameObject> localPanel;  // the panel body
    engine::Ref<engine::GameObject> X2Panel;     // the reward part, hidden on a loss and when paid
    engine::Ref<engine::ui::Text> rewardTxt;
    engine::Ref<engine::GameObject> RvButtons;      // the rewarded-video offer
    engine::Ref<engine::GameObject> collectButton;  // the plain collect button
    engine::Ref<engine::ParticleSystem> explosion;  // played when a doubled reward is paid
    engine::Ref<engine::ui::Text> TitleTxt;
    engine::Ref<engine::ui::Text> reward2XTxt;    // scene decoration only
    engine::Ref<engine::GameObject> nothanksBTN;  // scene decoration only
    std::int32_t reward = 0;                      // the coins to credit
    bool isLose = false;                          // the panel reports a lost run

    // ---- lifecycle ----
    void OnEnabled() override;     // each time the panel is shown
    void OnAfterFrame() override;  // the reward poll

    // ---- operations ----
    void SetReward(std::int32_t r);
    void OnCollectButtonClick();
    void ButtonClick2X();

  private:
    engine::Routine DoubleReward();
};
