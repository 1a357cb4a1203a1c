// The safe-area fit with its banner strip at several screen shapes, the margins set from outside,
// and the screen watch that refits on a safe-area change and announces rotations and resizes.
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/layout/CanvasHelper.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::ScreenOrientation;
using ::testing::FloatNear;

class CanvasHelperTest : public engine::test::EngineFixture {
  protected:
    CanvasHelperTest() {
        CanvasHelper::helpers.clear();
        CanvasHelper::screenChangeVarsInitialized = false;
        CanvasHelper::OnResolutionOrOrientationChanged.Clear();
        CanvasHelper::OnResolutionOrOrientationChanged.Register(
            engine::Callback<>::Lambda([this] { ++announced; }));
    }
    ~CanvasHelperTest() override { CanvasHelper::OnResolutionOrOrientationChanged.Clear(); }

    void SetScreen(int w, int h, Rect safe) {
        engine.screen.width = w;
        engine.screen.height = h;
        engine.screen.safeArea = safe;
    }
    // A canvas with a "SafeArea" child found by name; its helper and that child's rectangle.
    CanvasHelper& Canvas(engine::ui::RectTransform*& panel) {
        GameObject& canvas = Object("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        GameObject& safe = Object("SafeArea", &canvas);
        panel = &safe.AddComponent<engine::ui::RectTransform>();
        return canvas.AddComponent<CanvasHelper>();
    }

    int announced = 0;
};

TEST_F(CanvasHelperTest, SafeAreaLessTheBannerStripAtSeveralScreenShapes) {
    struct Case {
        const char* name;
        int w, h;
        Rect safe;
        float minY, maxY;
    };
    const Case cases[] = {
        // A 90-pixel notch at the top of a 2400-pixel-high phone.
        {"notch", 1080, 2400, {0, 0, 1080, 2310}, 0, (2400.0f - 90 - 120) / 2400},
        {"no notch", 1080, 1920, {0, 0, 1080, 1920}, 0, (1920.0f - 120) / 1920},
        {"home bar below",
         1170,
         2532,
         {0, 102, 1170, 2328},
         102.0f / 2532,
         (102.0f + 2328 - 120) / 2532},
        {"landscape window", 1280, 720, {0, 0, 1280, 720}, 0, 600.0f / 720},
    };
    for (const Case& c : cases) {
        CanvasHelper::screenChangeVarsInitialized = false;
        SetScreen(c.w, c.h, c.safe);
        engine::ui::RectTransform* panel = nullptr;
        Canvas(panel);
        EXPECT_THAT(panel->anchorMax.y, FloatNear(c.safe.y / c.h + c.safe.height / c.h, 1e-6f))
            << c.name << ": at creation the whole safe area";
        Frames(2);  // the strip comes one frame after the first
        EXPECT_THAT(panel->anchorMin.x, FloatNear(c.safe.x / c.w, 1e-6f)) << c.name;
        EXPECT_THAT(panel->anchorMax.x, FloatNear((c.safe.x + c.safe.width) / c.w, 1e-6f));
        EXPECT_THAT(panel->anchorMin.y, FloatNear(c.minY, 1e-6f)) << c.name;
        EXPECT_THAT(panel->anchorMax.y, FloatNear(c.maxY, 1e-6f)) << c.name;
    }
}

TEST_F(CanvasHelperTest, ABannerMarginLastsUntilTheNextTick) {
    SetScreen(1000, 2000, {0, 0, 1000, 2000});
    engine::ui::RectTransform* panel = nullptr;
    CanvasHelper& helper = Canvas(panel);
    Frames(2);
    helper.SetPixelsAccordingToBanner(200, 100);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.9f);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.05f);
    Frames(119);  // the tick 2 seconds after the first one
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.94f);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0);
}

TEST_F(CanvasHelperTest, ANewSafeAreaRefitsEveryCanvasAtOnce) {
    SetScreen(1000, 2000, {0, 0, 1000, 2000});
    engine::ui::RectTransform* first = nullptr;
    engine::ui::RectTransform* second = nullptr;
    Canvas(first);
    Canvas(second);
    Frames(2);
    engine.screen.safeArea = {0, 0, 1000, 1900};  // a notch appears
    Frames(1);
    for (auto* panel : {first, second}) EXPECT_FLOAT_EQ(panel->anchorMax.y, (1900.0f - 120) / 2000);
    EXPECT_EQ(announced, 0);  // the safe area alone is no resolution change
}

TEST_F(CanvasHelperTest, RotationAndResizeAreAnnouncedOnceEach) {
    engine.input.isMobile = true;
    SetScreen(1080, 1920, {0, 0, 1080, 1920});
    engine::ui::RectTransform* panel = nullptr;
    Canvas(panel);
    Frames(3);
    EXPECT_EQ(announced, 0);

    // A rotation: the orientation and the resolution change together, announced once.
    engine.screen.orientation = ScreenOrientation::LandscapeLeft;
    SetScreen(1920, 1080, {0, 0, 1920, 1080});
    Frames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, (1080.0f - 120) / 1080);

    SetScreen(1600, 1080, {0, 0, 1600, 1080});  // a later resize
    Frames(3);
    EXPECT_EQ(announced, 2);

    // Off a phone the orientation is not watched; a resize still is.
    engine.input.isMobile = false;
    engine.screen.orientation = ScreenOrientation::Portrait;
    Frames(1);
    EXPECT_EQ(announced, 2);
}

TEST_F(CanvasHelperTest, ADestroyedCanvasLeavesTheListAndTheNextOneWatches) {
    engine::ui::RectTransform* panel = nullptr;
    CanvasHelper& first = Canvas(panel);
    CanvasHelper& second = Canvas(panel);
    EXPECT_EQ(CanvasHelper::helpers.size(), 2u);
    engine.Destroy(first.Object());
    Frames(1);
    ASSERT_EQ(CanvasHelper::helpers.size(), 1u);
    EXPECT_EQ(CanvasHelper::helpers.front(), &second);
    SetScreen(800, 600, {0, 0, 800, 600});
    Frames(1);
    EXPECT_EQ(announced, 1);
}

}  // namespace
