#pragma once
// Puts the wealth tier back to Poor when a level's scene is created, so that the new runner
// neither walks at nor is rated by the tier the previous run left; its money moves it from there.
#include "engine/Component.h"

namespace scenes::game {

class WealthTierReset : public engine::Component {
  public:
    void OnCreated() override;
};

}  // namespace scenes::game
