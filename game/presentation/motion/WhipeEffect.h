#pragma once
// A repeating sweep: after `delay` seconds its element's anchored x sweeps to endPos.x in `time`
// seconds, jumps back to where it started and sweeps again, without end (a shine across a button).
#include "engine/Component.h"
#include "engine/Math.h"

class WhipeEffect : public engine::Component {
  public:
    // scene fields
    engine::Vec2 endPos{};  // only x is used
    float time = 1;
    float delay = 2;

    // lifecycle
    void OnFirstFrame() override;
};
