#pragma once
// The pictures of the simulated ads, in one made-up house style: bright, soft colours, a white
// rounded card, a yellow "Ad" label, big round buttons. Pure drawing: what is shown and when is
// decided by the overlay.
#include "engine/ads/BannerPosition.h"
#include "platform/adscreen/AdOverlayLayout.h"
#include "platform/adscreen/AdPainter.h"

namespace platform::adscreen {

// A full-screen ad at one moment.
struct AdMoment {
    double age = 0;           // seconds since it started
    double remaining = 0;     // seconds to the countdown's end, or to the video's end
    double length = 0;        // the countdown's or the video's whole length
    bool buttonHeld = false;  // its close or Skip button is held down under the pointer
    [[nodiscard]] bool CountdownOver() const;
};

void DrawInterstitial(AdPainter& paint, const AdOverlayLayout& layout, const AdMoment& moment);
void DrawRewardedVideo(AdPainter& paint, const AdOverlayLayout& layout, const AdMoment& moment);
void DrawBanner(AdPainter& paint, const AdOverlayLayout& layout,
                engine::ads::BannerPosition position);

}  // namespace platform::adscreen
