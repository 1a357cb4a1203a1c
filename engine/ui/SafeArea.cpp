/*
 * Maps the safe area's pixels to anchor fractions and writes them to the rectangle on the same
 * object. OnFrame compares the screen with the values last applied, so a frame rewrites the
 * anchors only after a change.
 */
#include "engine/ui/SafeArea.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

AnchorPair SafeAreaAnchors(const Screen& screen) {
    if (screen.width <= 0 || screen.height <= 0) return {{0, 0}, {1, 1}};
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const Rect& s = screen.safeArea;
    // On a height of 2000 pixels, a safe area from y = 100 with height 1800 gives vertical anchors
    // 0.05 and 0.95.
    return {{Clamp01(s.x / w), Clamp01(s.y / h)},
            {Clamp01((s.x + s.width) / w), Clamp01((s.y + s.height) / h)}};
}

void SafeArea::OnFrame() {
    const Screen& screen = GetEngine().screen;
    const Rect& s = screen.safeArea;
    const bool same = s.x == applied_.x && s.y == applied_.y && s.width == applied_.width &&
                      s.height == applied_.height && screen.width == appliedWidth_ &&
                      screen.height == appliedHeight_;
    if (!same) Apply();
}

void SafeArea::Apply() {
    const Screen& screen = GetEngine().screen;
    // Recorded before the rectangle is looked up, so without one the frames do not retry until the
    // screen changes.
    applied_ = screen.safeArea;
    appliedWidth_ = screen.width;
    appliedHeight_ = screen.height;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const AnchorPair anchors = SafeAreaAnchors(screen);
    rect->anchorMin = anchors.min;
    rect->anchorMax = anchors.max;
}

}  // namespace engine::ui
