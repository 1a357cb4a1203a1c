#pragma once
// Moves its user-interface element's anchored position toward an end position from the first
// frame on, along x, y or both as the scene's switches say, with the scene's duration, delay,
// ease and loop mode. With neither switch on it does nothing.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

class MoveEffect : public engine::Component {
  public:
    // scene fields
    bool moveOnx = false;
    bool moveOnY = false;
    float time = 1;
    float delyTime = 1;
    engine::Ease easeType = engine::Ease::Unset;
    engine::LoopMode loopType = engine::LoopMode::Unset;
    engine::Vec2 coordinates{};  // the end anchored position

    // lifecycle
    void OnFirstFrame() override;
};
