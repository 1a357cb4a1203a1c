#pragma once
// A gentle pulse that draws the eye to a button: from its first frame the object's local scale
// swings between its own scale and 0.1 larger in x and y, every half second, after a short delay.
// Screens add it at run time to whatever they want noticed (an availability badge, say). When the
// object goes away the scale is put back and the pulse cancelled, so nothing keeps writing to it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

class ScaleBtnEffect : public engine::Component {
  public:
    static constexpr float kGrowth = 0.1f;    // added to the x and y scale at the pulse's peak
    static constexpr float kDuration = 0.5f;  // seconds of one pass

    // scene fields
    engine::LoopMode loop_Type = engine::LoopMode::PingPong;
    engine::Ease ease_Type = engine::Ease::Linear;
    float delay = 0.2f;

    // lifecycle
    void OnFirstFrame() override;
    void OnDestroyed() override;

  private:
    std::int32_t id = 0;                       // the pulse's tween
    engine::Vec3 scale = engine::Vec3::One();  // the local scale at the first frame
};
