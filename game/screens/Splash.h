#pragma once
// The splash of the app's first scene: the title stays up for five seconds, whatever the player
// presses, while the objects that outlive every scene start (sound, ads), then the home screen
// opens.
#include "engine/Component.h"
#include "engine/Routine.h"

class Splash : public engine::Component {
  public:
    static constexpr double kShowSeconds = 5;

    // ---- lifecycle ----
    void OnFirstFrame() override;

  private:
    engine::Routine ShowThenOpenHome();
};
