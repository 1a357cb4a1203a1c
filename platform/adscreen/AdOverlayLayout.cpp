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
}  // namespace

engine::Rect AdOverlayLayout::FromReference(float x, float y, float width, float height) const {
    return {frame.x + x * scale, frame.y + y * scale, width * scale, height * scale};
}

AdOverlayLayout LayOutAds(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    AdOverlayLayout l;
    l.scale = engine::ui::CanvasScale({kReferenceWidth, kReferenceHeight}, {w, h});
    l.screen = {0, 0, w, h};
    const float fw = kReferenceWidth * l.scale;
    const float fh = kReferenceHeight * l.scale;
    l.frame = {(w - fw) / 2, (h - fh) / 2, fw, fh};

    const float top = kReferenceHeight - kMargin - kButton;
    l.card = l.FromReference(90, 420, 900, 1160);
    l.badge = l.FromReference(90 + 30, 420 + 1160 - 30 - 80, 130, 80);
    l.close = l.FromReference(kReferenceWidth - kMargin - kButton, top, kButton, kButton);
    l.skip = l.FromReference(kReferenceWidth - kMargin - 280, top, 280, kButton);
    l.progress = l.FromReference(140, 380, 800, 36);
    // Banners span the screen's width, whatever the frame.
    const float strip = kBannerHeight * l.scale;
    l.topBanner = {0, h - strip, w, strip};
    l.bottomBanner = {0, 0, w, strip};
    return l;
}

}  // namespace platform::adscreen
