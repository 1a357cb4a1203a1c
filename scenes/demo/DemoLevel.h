#pragma once
// The demo's level: a counter of the whole seconds spent in it, a Cheer button that gives the
// success vibration, and a Back button to the menu.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace scenes::demo {

class DemoLevel : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> counter;
    std::string menuScene;

    void OnEnabled() override;
    void OnFrame() override;

    // operations for the scene's buttons
    void OnBackButtonClick();
    void OnCheerButtonClick();

  private:
    double startTime_ = 0;
};

}  // namespace scenes::demo
