#pragma once
// Puts the wealth tier back to Poor when a level's scene is created, so that the new runner
// neither walks at nor is rated by the tier the previous run left, and sets the money that lifts
// it a step on this level; the runner's money moves it from there.
#include <cstdint>

#include "engine/Component.h"

class WealthTierReset : public engine::Component {
  public:
    float moneyPerTierStep = 2;  // scene field: the level's step

    void OnCreated() override;
};
