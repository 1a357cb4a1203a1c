#pragma once
// The runner's money and wealth tier while it runs. The meter itself sits in the top bar, under the
// level badge, beside the road rather than on it, so it never hides what is coming; it shows the
// amount by a green banknote (the coin total keeps the gold coin on the right), the tier's name
// and a bar of six steps whose second and fifth marks are where the stars begin. Every change of
// the money bumps the meter and pops "+1" or "-1" at the runner's head, green or red, rising and
// fading, with a sparkle at the head for a gain and a puff of cut hair for a loss, so each
// pick-up shows what it did where the eye is. It hides when the run camera is off
// (the finale) or the run is over.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/welthStatus.h"

class PlayerBehaviorController;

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
    engine::Ref<engine::ui::Text> pop;  // "+1" / "-1" at the head, on the canvas's own plane
    engine::Ref<engine::ParticleSystem> gainBurst;  // sparkles at the head on a gain
    engine::Ref<engine::ParticleSystem> snip;       // bits of hair, in its colour, on a loss
    float headHeight = 2.3f;                        // world units above the runner's feet

    // The tier's name as the meter shows it. The first tier is where every run starts, so it reads
    // as a start, not as a verdict.
    [[nodiscard]] static const char* TierName(welthStatus tier);
    // What the pop says for a change of the money.
    [[nodiscard]] static std::string PopText(std::int32_t change);

    // ---- lifecycle ----
    void OnFirstFrame() override;
    void OnAfterFrame() override;

  private:
    void Show(std::int32_t money, welthStatus tier);
    [[nodiscard]] bool HeadOnCanvas(engine::Vec2& at) const;
    engine::Routine Bump(std::int32_t change);

    engine::Ref<PlayerBehaviorController> runner_;
    std::int32_t shownMoney_ = 0;
    bool shown_ = false;
    int shownTier_ = -1;
    int bumps_ = 0;  // the newest bump owns the meter's scale and the pop
};
