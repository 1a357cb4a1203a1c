#pragma once
// The daily reward: one coin reward per 240 minutes, claimed with one button that reads "CLAIM"
// while a reward waits and shows the time left otherwise. The cooldown is rechecked every second
// while the screen is open. A reward does not pile up: at most one waits. The amount is 50 coins,
// or the gift of the notification that opened the app (held to 50..5000); a gift pays once.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Haptics;

class DailyRewardScene : public engine::Component {
  public:
    static constexpr std::int32_t kCooldownMinutes = 240;
    static constexpr std::int32_t kLeastReward = 50;
    static constexpr std::int32_t kLargestReward = 5000;

    // scene fields
    engine::Ref<engine::ParticleSystem> ps;            // the celebration of a claim
    engine::Ref<engine::GameObject> rewardImage;       // hidden after a claim
    engine::Ref<engine::ui::Text> rvtxt;               // the amount; shown after a claim
    engine::Ref<engine::GameObject> InsuficientPanel;  // its first child's first child: the text
    engine::Ref<engine::ui::Button> claimButton;       // its first child: the label
    engine::Ref<engine::ui::Text> coinTxt;

    // lifecycle
    void OnEnabled() override;
    void OnFirstFrame() override;

    // operations
    void ApplyUi();
    void onClamButtonClick();
    void OnBackButtonClick();

  private:
    engine::Routine Refresh();
    void addHapics();

    engine::Ref<Haptics> haptics;
    std::int32_t reward = kLeastReward;  // what a claim pays on this visit
};
