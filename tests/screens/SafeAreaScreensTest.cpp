// Every screen's buttons and labels keep to the screen's safe area less the banner strip at its
// top, at a plain phone, a tall phone with a notch and a home bar, and a landscape window.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/layout/CanvasHelper.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using engine::Rect;

class SafeAreaScreensTest : public ScreensFixture {
  protected:
    SafeAreaScreensTest() { Settings::isCCPA_GDPR(true); }

    // The band the content must keep to, in the canvas's reference units.
    [[nodiscard]] Rect Band(engine::GameObject& canvas) const {
        const float scale = engine::ui::CanvasScaleOf(canvas, engine.screen);
        const Rect& s = engine.screen.safeArea;
        return {s.x / scale, s.y / scale, s.width / scale,
                (s.height - CanvasHelper::kBannerStrip) / scale};
    }
    // Inside a scroll view content may leave the band: the view clips it and the player scrolls.
    // A piece shrunk to fit a screen on its side is measured as drawn by the screen checks (this
    // one reads the rectangles before any object's scale).
    [[nodiscard]] static bool Scrolls(engine::GameObject& o) {
        for (engine::GameObject* p = o.Parent(); p; p = p->Parent())
            if (p->GetComponent<engine::ui::ScrollView>() ||
                p->GetTransform().LocalScale().y != 1.0f)
                return true;
        return false;
    }
};

TEST_F(SafeAreaScreensTest, EveryLabelKeepsClearOfTheNotchTheHomeBarAndTheBanner) {
    struct Shape {
        const char* name;
        int w, h;
        Rect safe;
    };
    const Shape shapes[] = {
        {"plain phone", 1080, 1920, {0, 0, 1080, 1920}},
        {"notch and home bar", 1170, 2532, {0, 102, 1170, 2328}},
        {"landscape window", 1280, 720, {0, 0, 1280, 720}},
    };
    const char* screens[] = {
        scene_names::kHomeScreen,     scene_names::kSkinSelection, scene_names::kSpin,
        scene_names::kDailyReward,    scene_names::kRewardedVideo, scene_names::kSettings,
        scene_names::kLevelSelection, scene_names::kPrivacyPolicy, scene_names::kGame,
    };
    constexpr float kSlack = 0.5f;  // rounding of the anchor fractions
    for (const Shape& shape : shapes) {
        engine.screen.width = shape.w;
        engine.screen.height = shape.h;
        engine.screen.safeArea = shape.safe;
        for (const char* name : screens) {
            SCOPED_TRACE(std::string(shape.name) + ", " + name);
            Open(name);
            ASSERT_EQ(Scene(), name);
            int checked = 0;
            for (engine::ui::Text* text : engine.FindObjectsOfType<engine::ui::Text>()) {
                engine::GameObject& o = text->Object();
                engine::GameObject* canvas = engine::ui::CanvasOf(o);
                if (!canvas || canvas->name == "LogOverlay" || Scrolls(o)) continue;
                const Rect band = Band(*canvas);
                const Rect r = engine::ui::ResolveRect(o, engine.screen);
                EXPECT_GE(r.x, band.x - kSlack) << o.name;
                EXPECT_GE(r.y, band.y - kSlack) << o.name;
                EXPECT_LE(r.x + r.width, band.x + band.width + kSlack) << o.name;
                EXPECT_LE(r.y + r.height, band.y + band.height + kSlack) << o.name;
                ++checked;
            }
            EXPECT_GT(checked, 0);
        }
    }
}

}  // namespace
}  // namespace screens_test
