#pragma once
// A panel that keeps its rectangle on the screen's safe area (no notch, no rounded corner), so
// whatever sits inside it stays readable and touchable. Its anchors follow the safe area whenever
// the screen changes; the rest of its rectangle (size delta, position) is left to the scene.
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine::ui {

struct AnchorPair {
    Vec2 min;
    Vec2 max;
    friend constexpr bool operator==(AnchorPair, AnchorPair) = default;
};

// The safe area as anchor fractions of the whole screen. A safe area that reaches outside the
// screen, or a screen without pixels, gives the full screen (0, 0)-(1, 1) clamped.
[[nodiscard]] AnchorPair SafeAreaAnchors(const Screen& screen);

class SafeArea : public Component {
  public:
    void OnEnabled() override { Apply(); }
    void OnFrame() override;
    // Fits the anchors now.
    void Apply();

  private:
    Rect applied_{-1, -1, -1, -1};
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
};

}  // namespace engine::ui
