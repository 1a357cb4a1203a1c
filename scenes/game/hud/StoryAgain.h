#pragma once
// The level's STORY button: on a level whose chapter was shown before (and still due), while the
// run still waits for its first touch, it offers the chapter again (a chapter plays only once by
// itself). Pressing it forgets that the chapter was shown and starts the level anew, which then
// opens with it. It goes for good once the run starts.
#include "engine/Component.h"

namespace scenes::game::hud {

class StoryAgain : public engine::Component {
  public:
    void OnFirstFrame() override;
    void OnFrame() override;

    // ---- operations ----
    void ShowStoryAgain();
};

}  // namespace scenes::game::hud
