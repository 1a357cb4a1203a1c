// What every screen must hold for a player, walked over the real screens as the window draws them,
// at the phone shapes the game meets: every text readable against what is drawn behind it, no
// text spilling out of its box or under the screen's edges, the notch or the banner, no two
// controls on top of each other, and every control big enough for a thumb.
//
// Each screen is reached as a player reaches it, through the driver on a launched app; then every
// shape is applied to that one state and the user-interface tree is walked as the renderer and the
// pointer routing see it.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/presentation/layout/CanvasHelper.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiColors.h"
#include "platform/gles/UiPointerRouter.h"
#include "platform/gles/UiTree.h"
#include "platform/sdl/TtfRasterizer.h"
#include "scenes/widgets/Widgets.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using platform::gles::UiNode;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A phone or window: its pixels, the part no notch, rounded corner or home bar covers, and its
// pixels per CSS pixel (what touch sizes are measured in).
struct Shape {
    const char* name;
    int width, height;
    Rect safe;  // pixels, origin bottom left
    float pixelRatio;
};

const Shape kShapes[] = {
    {"portrait window 540x960", 540, 960, {0, 0, 540, 960}, 1},
    {"notched phone 390x844 @3", 1170, 2532, {0, 102, 1170, 2289}, 3},
    {"landscape window 960x540", 960, 540, {0, 0, 960, 540}, 1},
    {"notched phone on its side 844x390 @3", 2532, 1170, {141, 63, 2250, 1107}, 3},
    {"small phone 320x568 @2", 640, 1136, {0, 0, 640, 1136}, 2},
};

// A screen in the state a player finds it in: the driver's lines that bring it there.
struct ScreenCase {
    const char* name;
    const char* script;
};

#define AGREED "pref set CCPA int 1\n"
const ScreenCase kScreens[] = {
    {"splash", "frames 30\n"},
    {"consent", "until-scene CCPAScene 7\nframes 2\n"},
    {"privacy policy", "until-scene CCPAScene 7\ntap-text \"PRIVACY POLICY\"\nframes 3\n"},
    {"after consent", "until-scene CCPAScene 7\ntap OnAgreeButtonClick\nframes 3\n"},
    {"home", AGREED "scene HomeScreen\nframes 3\n"},
    {"home with a balance", AGREED "pref set coins int 123456\nscene HomeScreen\nframes 3\n"},
    {"level selection", AGREED "pref set Level int 3\nscene LevelSelection\nframes 3\n"},
    {"skins", AGREED "scene SkinSelection\nframes 3\n"},
    {"skins, buying", AGREED "pref set coins int 600\nscene SkinSelection\nframes 2\n"
                             "tap-text \"BUY : 500\"\nframes 2\n"},
    {"skins, one bought", AGREED "pref set Skin_1_Bought int 1\nscene SkinSelection\nframes 3\n"},
    {"skins, too few coins", AGREED "scene SkinSelection\nframes 2\ntap-text \"BUY : 500\"\n"
                                    "frames 2\n"},
    {"spin", AGREED "scene Spin\nframes 3\n"},
    {"spin, prize", AGREED "scene Spin\nframes 2\ntap OnSpinButtonCLick\nseconds 4\n"},
    {"spin, no spins",
     AGREED "scene Spin\nframes 2\npref set spins int 0\nscene Spin\nframes 2\n"
            "tap OnSpinButtonCLick\nframes 2\nexpect shown \"Insufficient spins\"\n"},
    {"daily gift", AGREED "scene DailyReward\nframes 3\n"},
    {"rating card", AGREED "scene HomeScreen\nframes 3\ntap RequestForReview\nframes 3\n"},
    {"level selection, locked level pressed",
     AGREED "scene LevelSelection\nframes 3\ntap ShowLockedLevel\nframes 3\n"},
    {"consent, terms pressed", "until-scene CCPAScene 7\ntap SayTermsOpen\nframes 3\n"},
    {"videos", AGREED "scene RewardedVideo\nframes 3\n"},
    {"settings", AGREED "scene SettingsScene\nframes 3\n"},
    {"level start", AGREED "scene Game\nframes 10\n"},
    {"level, paused", AGREED "scene Game\nframes 10\ntap PauseButtonClick\nframes 3\n"},
    {"level, lost", AGREED "pref set SelectedLevel int 0\nscene Game\nautopilot poor\n"
                           "seconds 60\nautopilot off\nframes 30\n"},
    {"level, won", AGREED "pref set SelectedLevel int 0\nscene Game\nautopilot rich\n"
                          "seconds 90\nautopilot off\nframes 30\n"},
};
#undef AGREED

Color Over(Color top, Color below) {
    const float a = engine::Clamp01(top.a);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

bool Overlaps(const Rect& a, const Rect& b, float margin = 0) {
    return a.x + margin < b.x + b.width && b.x + margin < a.x + a.width &&
           a.y + margin < b.y + b.height && b.y + margin < a.y + a.height;
}
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}
std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
    return s.str();
}
bool IsAncestorOrSelf(const engine::GameObject& maybeAncestor, engine::GameObject* o) {
    for (; o; o = o->Parent())
        if (o == &maybeAncestor) return true;
    return false;
}
bool UnderLogOverlay(engine::GameObject& o) {
    for (engine::GameObject* p = &o; p; p = p->Parent())
        if (p->name == "LogOverlay") return true;
    return false;
}

class ScreenChecks : public ::testing::Test {
  protected:
    ScreenChecks() : rasterizer(platform::sdl::MakeTtfRasterizer(kFont)) {}

    // The drawn size of a text at a pixel size, wrapped as the renderer wraps it.
    [[nodiscard]] Vec2 Measure(const std::string& text, int pixelSize, int wrap) {
        const auto bitmap =
            rasterizer->Draw(text, pixelSize, wrap, platform::gles::TextWrapAlign::Center, 0);
        if (!bitmap) return {};
        return {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    }
    // The widest word, unwrapped (a wrap width of 0 breaks at newlines only): wider than the box,
    // the renderer breaks it between letters.
    [[nodiscard]] float WidestWord(const std::string& text, int pixelSize) {
        float widest = 0;
        std::string word;
        std::istringstream words(text);
        while (words >> word) widest = std::max(widest, Measure(word, pixelSize, 0).x);
        return widest;
    }

    // What is drawn at a pixel behind the node `upTo`: the sky, then every image before it.
    [[nodiscard]] Color Behind(const std::vector<UiNode>& nodes, std::size_t upTo, Vec2 pixel,
                               const Shape& shape, Color sky) const {
        Color c = platform::gles::SkyAt(sky, pixel.y / static_cast<float>(shape.height));
        for (std::size_t i = 0; i < upTo; ++i) {
            const auto* image = nodes[i].object->GetComponent<engine::ui::Image>();
            if (!image || !image->Enabled() || image->fillAmount <= 0) continue;
            if (!platform::gles::HitTest(nodes[i], pixel)) continue;
            Color drawn = platform::gles::DrawnColor(
                *image, nodes[i].object->GetComponent<engine::ui::Button>());
            if (image->sprite) drawn = Times(drawn, SpriteAt(nodes[i], *image->sprite, pixel));
            c = Over(drawn, c);
        }
        return c;
    }
    [[nodiscard]] static Color Times(Color a, Color b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }
    // The picture's pixel under a screen pixel, as the renderer stretches it over the node.
    [[nodiscard]] static Color SpriteAt(const UiNode& node, const engine::ui::Picture& p,
                                        Vec2 pixel) {
        const auto inverse = node.toPixels.Inverse();
        const std::size_t n = static_cast<std::size_t>(std::max(p.width, 0)) *
                              static_cast<std::size_t>(std::max(p.height, 0));
        const std::vector<unsigned char>& pixels = p.Pixels();
        if (!inverse || n == 0 || pixels.size() < n * 4 || node.rect.width <= 0 ||
            node.rect.height <= 0)
            return Color::White();
        const Vec2 local = inverse->Apply(pixel);
        const float u = engine::Clamp01((local.x - node.rect.x) / node.rect.width);
        const float v = engine::Clamp01((local.y - node.rect.y) / node.rect.height);
        const int col = std::min(p.width - 1, static_cast<int>(u * static_cast<float>(p.width)));
        const int row =
            std::min(p.height - 1, static_cast<int>((1 - v) * static_cast<float>(p.height)));
        const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(p.width) +
                                static_cast<std::size_t>(col)) *
                               4;
        return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f,
                pixels[at + 3] / 255.0f};
    }

    // Every failure of one screen at one shape, one line each.
    std::vector<std::string> Check(engine::Engine& engine, const Shape& shape);

    std::unique_ptr<platform::gles::TextRasterizer> rasterizer;
};

std::vector<std::string> ScreenChecks::Check(engine::Engine& engine, const Shape& shape) {
    std::vector<std::string> faults;
    const std::vector<UiNode> nodes = platform::gles::BuildUiTree(engine);
    const auto* camera = engine.FindObjectOfType<engine::Camera>();
    const Color sky = camera ? camera->backgroundColor : platform::gles::kSkyTop;
    // What a label may use: the safe area less the banner strip at its top.
    Rect usable = shape.safe;
    usable.height -= CanvasHelper::kBannerStrip;
    constexpr float kSlack = 1.5f;  // pixels of rounding
    const float css = shape.pixelRatio;
    const float minTouch = 44 * css;

    // A shade over the whole screen (behind a modal card) puts what lies under it out of play.
    std::size_t firstInPlay = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const auto* image = nodes[k].object->GetComponent<engine::ui::Image>();
        const Rect r = platform::gles::PixelBounds(nodes[k]);
        if (image && image->Enabled() && image->color.a > 0.3f &&
            !UnderLogOverlay(*nodes[k].object) && r.width >= static_cast<float>(shape.width) - 1 &&
            r.height >= static_cast<float>(shape.height) - 1)
            firstInPlay = k;
    }
    for (std::size_t i = firstInPlay; i < nodes.size(); ++i) {
        const UiNode& node = nodes[i];
        engine::GameObject& o = *node.object;
        if (UnderLogOverlay(o)) continue;
        const auto* text = o.GetComponent<engine::ui::Text>();
        if (!text || !text->Enabled() || text->color.a <= 0.05f) continue;
        const std::string& shown = engine.wording.Shown(text->text);
        if (shown.empty()) continue;
        // The box in pixels: where it lies on screen, and its own size (a turned label, such
        // as a wheel's, wraps at its own width, not at the width of the area it covers).
        const Rect bounds = platform::gles::PixelBounds(node);
        const float scale = node.toPixels.ScaleY();
        const Rect box{bounds.x + (bounds.width - node.rect.width * node.toPixels.ScaleX()) / 2,
                       bounds.y + (bounds.height - node.rect.height * scale) / 2,
                       node.rect.width * node.toPixels.ScaleX(), node.rect.height * scale};
        const int pixelSize = static_cast<int>(std::lround(text->fontSize * scale));
        const int wrap = std::max(1, static_cast<int>(box.width));
        const Vec2 size = Measure(shown, pixelSize, wrap);
        const std::string what = "\"" + shown + "\" (" + o.name + ")";
        if (size.y > box.height + kSlack)
            faults.push_back(what + " is " + std::to_string(static_cast<int>(size.y)) +
                             " px high in a box of " +
                             std::to_string(static_cast<int>(box.height)));
        if (WidestWord(shown, pixelSize) > box.width + kSlack)
            faults.push_back(what + " has a word wider than its box: it is cut in two");
        // Where the letters land: centred in the box as the renderer places them.
        const float w = std::min(size.x, box.width), h = std::min(size.y, box.height);
        const float x = text->align == engine::ui::TextAlign::Left    ? box.x
                        : text->align == engine::ui::TextAlign::Right ? box.x + box.width - w
                                                                      : box.x + (box.width - w) / 2;
        const Rect letters{x, box.y + (box.height - h) / 2, w, h};
        const Rect& keepTo = node.clip ? *node.clip : usable;
        // A card on another page of a scroll view is not on screen until the player scrolls.
        if (node.clip && !engine::ui::Contains(*node.clip, {letters.x + letters.width / 2,
                                                            letters.y + letters.height / 2}))
            continue;
        if (!Inside(letters, keepTo, kSlack))
            faults.push_back(what + " at " + Describe(letters) + " leaves " +
                             (node.clip ? "its scroll view " : "the safe area ") +
                             Describe(keepTo));
        // Not hidden under something drawn after it (a button laid over a label); a card that
        // lets presses through is laid over on purpose, for a moment (the wheel's prize).
        const Vec2 mid{letters.x + letters.width / 2, letters.y + letters.height / 2};
        for (std::size_t k = i + 1; k < nodes.size(); ++k) {
            engine::GameObject& over = *nodes[k].object;
            const auto* image = over.GetComponent<engine::ui::Image>();
            if (!image || !image->Enabled() || image->color.a < 0.5f || !image->pointerTarget ||
                IsAncestorOrSelf(o, &over) || IsAncestorOrSelf(over, &o) ||
                !platform::gles::HitTest(nodes[k], mid))
                continue;
            faults.push_back(what + " is covered by " + over.name);
            break;
        }
        // Readable: large titles need 3:1, everything else 4.5:1, at the worst point behind.
        const bool large = pixelSize >= 24 * css || (text->bold && pixelSize >= 18.5f * css);
        const float needed = large ? 3.0f : 4.5f;
        float worst = 100;
        // The middle and both ends of the line, along the label (a wheel's labels are turned).
        const float reach = (w / node.toPixels.ScaleX()) * 0.45f;
        const float across =
            node.rect.x + node.rect.width / 2 +
            (text->align == engine::ui::TextAlign::Left    ? -node.rect.width / 2 + reach
             : text->align == engine::ui::TextAlign::Right ? node.rect.width / 2 - reach
                                                           : 0);
        const float middle = node.rect.y + node.rect.height / 2;
        for (const float along : {0.0f, -reach, reach}) {
            const Vec2 p = node.toPixels.Apply({across + along, middle});
            const Color back = Behind(nodes, i, p, shape, sky);
            worst = std::min(worst, scenes::widgets::ContrastRatio(Over(text->color, back), back));
        }
        if (worst < needed) {
            std::ostringstream s;
            s << what << " has contrast " << worst << ":1, needs " << needed << ":1";
            faults.push_back(s.str());
        }
    }

    // The controls a press can reach: buttons and sliders that the press lands on at their centre.
    std::vector<const UiNode*> controls;
    for (const UiNode& node : nodes) {
        engine::GameObject& o = *node.object;
        if (UnderLogOverlay(o)) continue;
        const auto* button = o.GetComponent<engine::ui::Button>();
        const auto* slider = o.GetComponent<engine::ui::Slider>();
        const bool pressable =
            (button && button->Enabled() && button->interactable) || (slider && slider->Enabled());
        if (!pressable) continue;
        const Rect r = platform::gles::PixelBounds(node);
        if (r.width <= 0 || r.height <= 0) continue;
        const UiNode* hit =
            platform::gles::PressTarget(nodes, {r.x + r.width / 2, r.y + r.height / 2});
        if (!hit || !IsAncestorOrSelf(o, hit->object)) continue;  // under a modal card's shade
        if (r.width + kSlack < minTouch || r.height + kSlack < minTouch)
            faults.push_back(o.name + " is " + std::to_string(static_cast<int>(r.width / css)) +
                             " x " + std::to_string(static_cast<int>(r.height / css)) +
                             " CSS px, smaller than a thumb's 44 x 44");
        if (!node.clip &&
            !Inside(r, {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)},
                    kSlack))
            faults.push_back(o.name + " at " + Describe(r) + " is off the screen");
        controls.push_back(&node);
    }
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const Rect ra = platform::gles::PixelBounds(*controls[a]);
            const Rect rb = platform::gles::PixelBounds(*controls[b]);
            if (Overlaps(ra, rb, kSlack))
                faults.push_back(controls[a]->object->name + " " + Describe(ra) + " overlaps " +
                                 controls[b]->object->name + " " + Describe(rb));
        }
    return faults;
}

TEST_F(ScreenChecks, EveryScreenReadsAndTouchesWellAtEveryShape) {
    for (const ScreenCase& screen : kScreens) {
        driver_test::Session session;
        ASSERT_EQ(session.Run(screen.script), 0) << screen.name << "\n" << session.Output();
        engine::Engine& engine = session.Engine();
        for (const Shape& shape : kShapes) {
            engine.screen.width = shape.width;
            engine.screen.height = shape.height;
            engine.screen.safeArea = shape.safe;
            engine.screen.orientation = shape.width > shape.height
                                            ? engine::ScreenOrientation::LandscapeLeft
                                            : engine::ScreenOrientation::Portrait;
            ASSERT_EQ(session.Run("frames 3\n"), 0) << session.Output();
            for (const std::string& fault : Check(engine, shape))
                ADD_FAILURE() << screen.name << " (" << engine.ActiveSceneName() << "), "
                              << shape.name << ": " << fault;
        }
    }
}

// The far end of the road, where what is coming appears, runs up the middle of the screen: no
// control of the level's HUD sits on the middle line in the screen's upper half.
TEST_F(ScreenChecks, TheLevelKeepsTheFarRoadClear) {
    driver_test::Session session;
    ASSERT_EQ(session.Run("pref set CCPA int 1\nscene Game\nframes 10\n"), 0) << session.Output();
    engine::Engine& engine = session.Engine();
    for (const Shape& shape : kShapes) {
        engine.screen.width = shape.width;
        engine.screen.height = shape.height;
        engine.screen.safeArea = shape.safe;
        ASSERT_EQ(session.Run("frames 3\n"), 0) << session.Output();
        const auto w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        const Rect farRoad{w / 2 - 1, h / 2, 2, h / 2};
        for (const UiNode& node : platform::gles::BuildUiTree(engine)) {
            const auto* button = node.object->GetComponent<engine::ui::Button>();
            if (!button || !button->interactable || UnderLogOverlay(*node.object)) continue;
            EXPECT_FALSE(Overlaps(platform::gles::PixelBounds(node), farRoad))
                << shape.name << ": " << node.object->name << " sits on the far road";
        }
    }
}

}  // namespace
