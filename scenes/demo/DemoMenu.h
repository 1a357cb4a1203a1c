#pragma once
// The demo's menu: its Play button loads the level in the background.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace scenes::demo {

class DemoMenu : public engine::Component {
  public:
    std::string levelScene;

    // operations for the scene's buttons
    void PlayButton();

  private:
    std::shared_ptr<engine::SceneLoad> loading_;
};

}  // namespace scenes::demo
