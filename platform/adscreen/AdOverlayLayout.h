#pragma once
// Where the parts of a simulated ad sit on a screen of pixels (origin bottom left): one place for
// the drawing and the hit tests to agree on. Sizes are made for the 1080 x 1920 portrait frame and
// scaled like the game's canvases, so the ad reads the same on any window; the frame is centred
// in the screen's safe area (clear of a notch and a home bar) when that has another aspect, and
// banners sit at the safe area's top or bottom edge. Buttons are at least 150 reference pixels
// high, and nothing sits in the bottom tenth where the thumb rests.
#include "engine/Input.h"
#include "engine/ads/BannerPosition.h"

namespace platform::adscreen {

struct AdOverlayLayout {
    float scale = 1;        // reference units to pixels
    engine::Rect screen;    // the whole screen: an ad's backdrop covers it all
    engine::Rect frame;     // the 1080 x 1920 frame, in the safe area
    engine::Rect card;      // the interstitial's card, and the video's picture
    engine::Rect badge;     // the "Ad" label on the card's top left corner
    engine::Rect close;     // top right: the countdown, then the close button
    engine::Rect skip;      // top right on a video
    engine::Rect progress;  // a video's progress bar
    engine::Rect topBanner;
    engine::Rect bottomBanner;

    [[nodiscard]] const engine::Rect& Banner(engine::ads::BannerPosition position) const {
        return position == engine::ads::BannerPosition::TopCenter ? topBanner : bottomBanner;
    }
    // A rectangle given in reference units of the frame, in pixels.
    [[nodiscard]] engine::Rect FromReference(float x, float y, float width, float height) const;
};

// `safe` is the screen's safe area in the same pixels; one outside the screen, or empty, counts
// as the whole screen.
[[nodiscard]] AdOverlayLayout LayOutAds(int width, int height, const engine::Rect& safe);

}  // namespace platform::adscreen
