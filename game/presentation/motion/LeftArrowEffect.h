#pragma once
// An arrow that nudges sideways: delayTime seconds after its first frame its anchored x starts
// swinging to Xpos and back every 0.5 s (in-out sine), without end.
#include "engine/Component.h"

class LeftArrowEffect : public engine::Component {
  public:
    static constexpr float kDuration = 0.5f;

    // scene fields
    float delayTime = 0.25f;
    float Xpos = 0.2f;  // the end anchored x

    // lifecycle
    void OnFirstFrame() override;

    // operations
    void PlayOnDelay();
};
