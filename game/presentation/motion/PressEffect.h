#pragma once
// Touch feedback: the object shrinks to minScale while pressed and springs back to maxScale when
// the finger lifts or slides off it (ease-out back, 0.3 s each way). An object that already has a
// pointer-event listener keeps its own handling and gets none from here.
#include "engine/Component.h"
#include "engine/Math.h"

class PressEffect : public engine::Component {
  public:
    static constexpr float kDuration = 0.3f;

    // scene fields
    engine::Vec2 minScale{};  // pressed
    engine::Vec2 maxScale{};  // released

    // lifecycle
    void OnFirstFrame() override;

    // operations
    void PlayPressEffect();
    void PlayUnPressEffect();

  private:
    void ScaleTo(engine::Vec2 scale);
};
