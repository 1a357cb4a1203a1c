#pragma once
// The splash of the first scene: waits, then loads the next scene.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace scenes::demo {

class BootLoader : public engine::Component {
  public:
    std::string nextScene;
    double waitSeconds = 2;

    void OnFirstFrame() override;

  private:
    engine::Routine WaitThenLoad();
};

}  // namespace scenes::demo
