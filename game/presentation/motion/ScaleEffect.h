#pragma once
// Scales its object toward an end scale from the first frame on, with the scene's duration, delay,
// ease and loop mode: a pulse, a swell or a one-time grow.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

class ScaleEffect : public engine::Component {
  public:
    // scene fields
    float time = 1;
    float delyTime = 1;
    engine::Ease easeType = engine::Ease::Unset;
    engine::LoopMode loopType = engine::LoopMode::Unset;  // unset restarts after each pass
    engine::Vec2 coordinates{};                           // the end scale (depth 0)

    // lifecycle
    void OnFirstFrame() override;
};
