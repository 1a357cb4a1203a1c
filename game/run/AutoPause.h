#pragma once
// Pauses a run in progress as the pause button does: when Escape (a desktop's back key) is
// pressed, and when the player comes back to the game from another app or tab, so that the run
// waits on the pause card rather than going on under a player who has just looked away. While the
// pause panel is open Escape keeps its usual job, the screen's back button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class AutoPause : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::Button> pauseButton;
    engine::Ref<engine::GameObject> pausePanel;

    void OnFrame() override;
};
