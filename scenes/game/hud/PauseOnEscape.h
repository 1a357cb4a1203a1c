#pragma once
// Escape (a desktop's back key) pauses a run in progress, as the pause button does. While the
// pause panel is open the key keeps its usual job, the screen's back button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace scenes::game::hud {

class PauseOnEscape : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::Button> pauseButton;
    engine::Ref<engine::GameObject> pausePanel;

    void OnFrame() override;
};

}  // namespace scenes::game::hud
