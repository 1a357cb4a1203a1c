#pragma once
// Turns a good item slowly on the spot and lifts it a little up and down, so that what helps reads
// as alive and inviting from far down the road, apart from the still, sharp things that hurt. It
// moves only the looks it sits on, never the item's trigger.
#include "engine/Component.h"

namespace scenes::game {

class Turntable : public engine::Component {
  public:
    float degreesPerSecond = 90;
    float bob = 0.08f;  // world units up and down

    // Its turn and lift follow from the clock alone: far from the runner it may skip frames (so
    // a track of any length turns only the items near the runner).
    static constexpr bool kSleepsOutOfFocus = true;

    void OnCreated() override;
    void OnFrame() override;

  private:
    float restY_ = 0;
};

}  // namespace scenes::game
