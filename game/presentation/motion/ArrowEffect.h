#pragma once
// An arrow that pulses: from the first frame its scale swings to (1, world y, 0) and back every
// 0.4 s without end. The vertical end scale is its world height at that first frame, as the
// arrows' scenes place them.
#include "engine/Component.h"

class ArrowEffect : public engine::Component {
  public:
    static constexpr float kDuration = 0.4f;

    // lifecycle
    void OnFirstFrame() override;
};
