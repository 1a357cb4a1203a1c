#include "platform/adscreen/AdOverlayLayout.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"

namespace platform::adscreen {

namespace {
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
constexpr float kMargin = 40;
constexpr float kButton = 150;
constexpr float kBannerHeight = 150;

// The part of the screen the ad's parts keep to: the safe area, cut to the screen.
engine::Rect UsableArea(float w, float h, const engine::Rect& safe) {
    const float x0 = std::clamp(safe.x, 0.0f, w);
    const float y0 = std::clamp(safe.y, 0.0f, h);
    const float x1 = std::clamp(safe.x + safe.width, x0, w);
    const float y1 = std::clamp(safe.y + safe.height, y0, h);
    // NaN fails every comparison: such an area, or an empty one, is no guide.
    if (!(x1 - x0 >= 1) || !(y1 - y0 >= 1)) return {0, 0, w, h};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

engine::Rect AdOverlayLayout::FromReference(float x, float y, float width, float height) const {
    return {frame.x + x * scale, frame.y + y * scale, width * scale, height * scale};
}

AdOverlayLayout LayOutAds(int width, int height, const engine::Rect& safe) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const engine::Rect area = UsableArea(w, h, safe);
    AdOverlayLayout l;
    l.scale =
        engine::ui::CanvasScale({kReferenceWidth, kReferenceHeight}, {area.width, area.height});
    l.screen = {0, 0, w, h};
    const float fw = kReferenceWidth * l.scale;
    const float fh = kReferenceHeight * l.scale;
    l.frame = {area.x + (area.width - fw) / 2, area.y + (area.height - fh) / 2, fw, fh};

    const float top = kReferenceHeight - kMargin - kButton;
    l.card = l.FromReference(90, 420, 900, 1160);
    l.badge = l.FromReference(90 + 30, 420 + 1160 - 30 - 80, 130, 80);
    l.close = l.FromReference(kReferenceWidth - kMargin - kButton, top, kButton, kButton);
    l.skip = l.FromReference(kReferenceWidth - kMargin - 280, top, 280, kButton);
    l.progress = l.FromReference(140, 380, 800, 36);
    // Banners span the screen's width, whatever the frame, inside the safe area's edges.
    const float strip = kBannerHeight * l.scale;
    l.topBanner = {0, area.y + area.height - strip, w, strip};
    l.bottomBanner = {0, area.y, w, strip};
    return l;
}

}  // namespace platform::adscreen
