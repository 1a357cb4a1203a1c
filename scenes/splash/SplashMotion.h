#pragma once
// Keeps the splash alive while the app starts: the load bar fills over the splash's time and the
// runner jogs along it, bobbing with each step, so a player sees at once that something happens.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes::splash {

class SplashMotion : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::Image> fill;            // the bar's fill, from empty to full
    engine::Ref<engine::ui::RectTransform> runner;  // jogs from the bar's left end to its right
    float barWidth = 800;                           // reference pixels the runner travels
    float runnerY = 0;                              // its resting height
    double seconds = 5;                             // until the bar is full

    // ---- lifecycle ----
    void OnCreated() override;
    void OnFrame() override;

  private:
    double start_ = 0;
};

}  // namespace scenes::splash
