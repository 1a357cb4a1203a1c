#pragma once
// The spin screen: the player's spins and coins, the spin button (which shows the count, or the
// time to the next spin when none is left), the no-spins notice, and a spin for a rewarded video.
// Spins refill one per 5 minutes up to 5, checked once a second; a refill never takes away spins
// a video gave beyond 5.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

class InsuficientSpinsUiPanel;
class SpinWheel;

class SpinScene : public engine::Component {
  public:
    static constexpr std::int32_t kRefillMinutes = 5;
    static constexpr double kReviewDelay = 0.1;

    // scene fields
    engine::Ref<SpinWheel> spinWheel;
    engine::Ref<engine::ui::Button> spinButton;   // its first child: the label
    engine::Ref<engine::GameObject> spinsParent;  // its first child: the spin count
    engine::Ref<engine::GameObject> coinsParent;  // its first child: the coin balance
    engine::Ref<InsuficientSpinsUiPanel> InsuficientPanel;

    [[nodiscard]] bool isRvAvialable() const;

    // lifecycle
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

    // operations
    void OnSpinButtonCLick();
    void WatchVideoButtonClick();
    void OnBackButtonClick();
    void ApplyUi();
    void OnSpinChange(std::int32_t obj);
    void OnCoinChange(std::int32_t obj);

  private:
    engine::Routine Refresh();
    void TakeVideoReward();
};
