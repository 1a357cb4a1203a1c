#pragma once
// The runner's money and wealth tier, shown above its head while it runs: the amount, the tier's
// name and a bar of six steps whose second and fifth marks are where the stars begin. It follows
// the runner across the screen through the run camera and hides when that camera is off (the
// finale) or the run is over.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/welthStatus.h"

class PlayerBehaviorController;

namespace scenes::game::hud {

class RunMeter : public engine::Component {
  public:
    static constexpr int kSteps = 6;  // Poor to Bling

    // ---- scene fields ----
    engine::Ref<engine::Camera> camera;      // the run camera
    engine::Ref<engine::GameObject> target;  // the runner's root
    engine::Ref<engine::GameObject> body;    // what is shown, hidden when the run is off
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::ui::Text> tierText;
    std::array<engine::Ref<engine::ui::Image>, kSteps> steps;
    float headHeight = 2.3f;  // world units above the runner's feet

    [[nodiscard]] static const char* TierName(welthStatus tier);

    void OnFirstFrame() override;
    void OnAfterFrame() override;

  private:
    void Place();
    void Show(std::int32_t money, welthStatus tier);

    engine::Ref<PlayerBehaviorController> runner_;
    std::int32_t shownMoney_ = -1;
    int shownTier_ = -1;
};

}  // namespace scenes::game::hud
