#pragma once
// Coins for rewarded videos: within a cycle of five videos the rewards climb 50, 100, 150, 200,
// 250, then start again at 50, while a bar fills by `amt` per video. The watch button shows only
// while a video is ready, a notice otherwise. The cycle is counted in memory, so every visit
// starts at 50. A video's reward is looked for after every frame while the screen is open and once
// as it closes, so it is paid by this screen and only once.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Haptics;

class RewadedScene : public engine::Component {
  public:
    static constexpr std::int32_t kStep = 50;  // the k-th video of a cycle pays k times this
    static constexpr std::int32_t kCycle = 5;

    // scene fields
    engine::Ref<engine::ui::Image> Fill;  // progress through the cycle
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::ui::Button> RewardedVideoButton;
    float amt = 0;  // fill added per rewarded video
    engine::Ref<engine::GameObject> adNotLoaded;

    [[nodiscard]] std::int32_t VideoCount() const { return videoCount; }

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    // operations
    void OnWatchVideoButtonClick();
    void OnBackButtonClick();
    void OnCoinChange(std::int32_t i);

  private:
    engine::Routine Check();
    void TakeVideoReward();
    void addHapics();

    std::int32_t videoCount = 0;
    engine::Ref<Haptics> haptics;
};
