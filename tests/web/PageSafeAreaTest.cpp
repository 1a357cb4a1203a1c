// The page's safe area from the browser's insets: a notch and a home bar come off the canvas's
// pixels at the canvas's own scale, and insets that are not numbers, negative or larger than the
// canvas leave it whole rather than giving the game an area it cannot lay out in.
#include <gtest/gtest.h>

#include <limits>

#include "platform/web/PageSafeArea.h"

namespace {

using platform::web::CssInsets;
using platform::web::SafeAreaOf;

struct Case {
    const char* what;
    CssInsets insets;
    engine::Rect expected;  // on a 390 x 844 CSS pixel page drawn at 3 pixels each
};

TEST(PageSafeArea, InsetsComeOffTheCanvasAtItsScale) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"no insets", {}, {0, 0, 1170, 2532}},
        {"a notch and a home bar", {47, 0, 34, 0}, {0, 102, 1170, 2532 - 243}},
        {"a phone on its side", {0, 47, 21, 47}, {141, 63, 1170 - 282, 2532 - 63}},
        {"not numbers", {kNaN, kInf, -kInf, kNaN}, {0, 0, 1170, 2532}},
        {"negative", {-10, 0, -5, -1}, {0, 0, 1170, 2532}},
        {"leaving no height", {500, 0, 400, 0}, {0, 0, 1170, 2532}},
        {"leaving no width, a height kept", {47, 200, 0, 200}, {0, 0, 1170, 2532 - 141}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Rect r = SafeAreaOf(c.insets, 390, 844, 1170, 2532);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(PageSafeArea, ACollapsedPageKeepsItsOnePixel) {
    // A 1 x 1 window (a resize in progress) with a phone's insets: the insets cannot fit.
    const engine::Rect r = SafeAreaOf({47, 0, 34, 0}, 0, 0, 1, 1);
    EXPECT_FLOAT_EQ(r.width, 1);
    EXPECT_FLOAT_EQ(r.height, 1);
}

}  // namespace
