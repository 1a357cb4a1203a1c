#pragma once
// Keeps the engine's focus on the stretch of track around its object (the runner): what lies
// behind the run camera or farther ahead than the way it shows may sleep (FocusSleepers.h), so a
// long track costs a frame no more than a short one. The focus goes when the object does.
#include "engine/Component.h"

namespace scenes::game {

class RunFocus : public engine::Component {
  public:
    static constexpr float kBehind = 10;  // the camera stays 6.5 behind
    static constexpr float kAhead = 60;   // beyond this a patch item shows as a few pixels

    void OnEnabled() override { Follow(); }
    void OnFrame() override { Follow(); }
    void OnDisabled() override;

  private:
    void Follow();
};

}  // namespace scenes::game
