// The simulated ads keep to the screen's safe area: on a phone with a notch the top banner sits
// below it and the close button is out from under it, while the backdrop still covers the whole
// screen; a safe area that is empty, outside the screen or not numbers counts as the whole screen.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ads/BannerPosition.h"
#include "platform/adscreen/AdOverlayLayout.h"

namespace {

using engine::Rect;
using platform::adscreen::LayOutAds;

constexpr int kWidth = 1170;
constexpr int kHeight = 2532;

float Top(const Rect& r) {
    return r.y + r.height;
}

TEST(AdOverlayLayout, AdsKeepClearOfTheNotchAndTheHomeBar) {
    const Rect safe{0, 102, kWidth, kHeight - 102 - 141};  // 47 CSS px at the top, 34 below
    const auto layout = LayOutAds(kWidth, kHeight, safe);
    EXPECT_FLOAT_EQ(Top(layout.topBanner), Top(safe));
    EXPECT_FLOAT_EQ(layout.bottomBanner.y, safe.y);
    EXPECT_LE(Top(layout.close), Top(safe));
    EXPECT_LE(Top(layout.skip), Top(safe));
    EXPECT_GE(layout.frame.y, safe.y);
    EXPECT_FLOAT_EQ(layout.screen.height, kHeight) << "the backdrop covers the notch too";

    const auto whole = LayOutAds(kWidth, kHeight, {0, 0, kWidth, kHeight});
    EXPECT_FLOAT_EQ(Top(whole.topBanner), kHeight);
    EXPECT_FLOAT_EQ(whole.bottomBanner.y, 0);
}

TEST(AdOverlayLayout, ASafeAreaThatIsNoGuideCountsAsTheWholeScreen) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const Rect unusable[] = {{0, 0, 0, 0}, {5000, 5000, 10, 10}, {kNaN, 0, kWidth, kHeight}};
    const auto whole = LayOutAds(kWidth, kHeight, {0, 0, kWidth, kHeight});
    for (const Rect& safe : unusable) {
        const auto layout = LayOutAds(kWidth, kHeight, safe);
        EXPECT_FLOAT_EQ(Top(layout.topBanner), Top(whole.topBanner));
        EXPECT_FLOAT_EQ(layout.close.x, whole.close.x);
        EXPECT_FLOAT_EQ(layout.close.y, whole.close.y);
    }
}

}  // namespace
