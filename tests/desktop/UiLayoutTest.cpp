// Canvas scale, anchors and the safe area: where rectangles land, without any window.
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"
#include "engine/ui/SafeArea.h"
#include "tests/desktop/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::AnchorPair;

// EXPECT_FLOAT_EQ allows a few units in the last place, so the expected numbers can be written as
// plain decimals although anchors and scales are multiplied in floats.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(CanvasScale, FitsTheReferenceInsideAnyScreen) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // The scale is the smaller of the two ratios of screen to reference. For 1280 x 720 they are
    // about 1.185 and 0.375, so 0.375 wins and the full reference height still fits.
    for (const Case& c : {Case{{1080, 1920}, 1}, Case{{540, 960}, 0.5f},
                          Case{{1080, 2400}, 1},      // taller phone: width decides
                          Case{{1280, 720}, 0.375f},  // landscape window: height decides
                          Case{{0, 0}, 1}}) {         // minimised: no division by zero later
        EXPECT_FLOAT_EQ(engine::ui::CanvasScale({1080, 1920}, c.screen), c.scale)
            << c.screen.x << "x" << c.screen.y;
    }
}

// A side is the parent's side times the anchor span, plus the size. The pivot point of the child
// then lands on the anchor point plus the position.
TEST(ChildRect, AnchorsPivotPositionAndSize) {
    // Off the origin and not square, so a dropped offset or swapped axes would show.
    const Rect parent{100, 200, 1000, 500};
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    };
    // y grows upwards. The margin case is 1000 - 40 = 960 wide around the centre 600, so x = 600 -
    // 480 = 120. The top bar has its pivot on its upper edge at 200 + 500 = 700, so y = 700 - 120
    // = 580.
    const Case cases[] = {
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, {100, 200, 1000, 500}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {},
         {-40, -20},
         {120, 210, 960, 480}},
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {},
         {200, 100},
         {500, 400, 200, 100}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -10},
         {200, 100},
         {530, 390, 200, 100}},
        {"top bar hanging from the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {},
         {0, 120},
         {100, 580, 1000, 120}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {110, 210, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so no object or setting carries over to the next.
        engine::Engine e;
        auto& r = e.CreateObject("r").AddComponent<engine::ui::RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.size;
        ExpectRect(engine::ui::ChildRect(parent, r), c.want);
    }
}

// Inside its tests the bare name ResolveRect means this fixture, which is why they call the
// function as engine::ui::ResolveRect.
class ResolveRect : public ui_test::UiScene {};

TEST_F(ResolveRect, NestedRectanglesAreInReferenceUnitsOnAnySizedScreen) {
    engine::GameObject& panel = Rect(nullptr, {0.5f, 0.5f}, {600, 400});
    engine::GameObject& spacer = engine.CreateObject("NoRect", &panel);  // passes the rect on
    engine::GameObject& button = Rect(&spacer, {1, 1}, {100, 50}, {-60, -30});
    // The panel covers 240 to 840 across and 760 to 1160 up. Its top right corner moved by (-60,
    // -30) is (780, 1130), the button's centre; half of 100 x 50 less gives (730, 1105).
    ExpectRect(engine::ui::ResolveRect(button, engine.screen), {730, 1105, 100, 50});
    // Half the pixels: the same reference layout.
    engine.screen.width = 540;
    engine.screen.height = 960;
    ExpectRect(engine::ui::ResolveRect(button, engine.screen), {730, 1105, 100, 50});
    // A taller screen gives the canvas more height; the centred panel follows the centre.
    engine.screen.height = 1200;
    // The scale stays 0.5, since the width decides, so the canvas is 1200 / 0.5 = 2400 high. The
    // panel's centre is at 1200 and its lower edge at 1000.
    ExpectRect(engine::ui::ResolveRect(panel, engine.screen), {240, 1000, 600, 400});
}

TEST(SafeAreaAnchors, FractionsOfTheScreenClampedToIt) {
    struct Case {
        const char* what;
        engine::Screen screen;
        AnchorPair want;
    };
    // The safe area is measured from the bottom left, so a notch at the top lowers only the upper
    // anchor: 2310 / 2400 = 0.9625. Corners at the bottom raise the lower one to 100 / 2000 =
    // 0.05. With no pixels there is nothing to divide by, and the anchors span the whole parent.
    const Case cases[] = {
        {"whole screen", {1080, 2400, {0, 0, 1080, 2400}}, {{0, 0}, {1, 1}}},
        {"90-pixel notch at the top",
         {1080, 2400, {0, 0, 1080, 2310}},
         {{0, 0}, {1, 2310.0f / 2400}}},
        {"rounded corners at the bottom", {1000, 2000, {0, 100, 1000, 1900}}, {{0, 0.05f}, {1, 1}}},
        {"reaching outside the screen", {1000, 2000, {-50, 0, 1200, 2500}}, {{0, 0}, {1, 1}}},
        {"no pixels at all", {0, 0, {0, 0, 0, 0}}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnchorPair got = engine::ui::SafeAreaAnchors(c.screen);
        EXPECT_FLOAT_EQ(got.min.x, c.want.min.x);
        EXPECT_FLOAT_EQ(got.min.y, c.want.min.y);
        EXPECT_FLOAT_EQ(got.max.x, c.want.max.x);
        EXPECT_FLOAT_EQ(got.max.y, c.want.max.y);
    }
}

class SafeAreaPanel : public ui_test::UiScene {};

TEST_F(SafeAreaPanel, FollowsTheSafeAreaWhenTheScreenChanges) {
    // Anchors and size all start at zero, so the full-screen anchors checked below can only come
    // from the SafeArea component.
    engine::GameObject& panel = Rect(nullptr, {0, 0}, {});
    panel.AddComponent<engine::ui::SafeArea>();
    auto& rect = *panel.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect.anchorMax, (Vec2{1, 1}));  // fitted when it came to life

    engine.screen.safeArea = {0, 0, 1080, 1800};  // a notch appears (a rotated phone, say)
    Tick();
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 1800.0f / 1920);
    // With a zero size the rectangle is exactly the anchor span: 1800 / 1920 of the canvas height.
    ExpectRect(engine::ui::ResolveRect(panel, engine.screen), {0, 0, 1080, 1800});
}

}  // namespace
