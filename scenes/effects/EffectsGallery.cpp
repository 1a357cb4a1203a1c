/*
 * Lays out one screen and leaves the motion to the effect components it attaches. Build takes the
 * safe area of a new canvas, adds one row per entry of kEases, then one square per loop mode, then
 * the remaining effects at fixed spots. Label and Block wrap the widget helpers so that the calls
 * in Build pass little more than a position and a size. RegisterEffectsGallery hands Build to the
 * registry under the scene's name.
 */
#include "scenes/effects/EffectsGallery.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/fades/FadeEffectForSelfPlusChild.h"
#include "game/presentation/motion/CoustomScaleEffect.h"
#include "game/presentation/motion/DownArrowEffect.h"
#include "game/presentation/motion/LeftArrowEffect.h"
#include "game/presentation/motion/MoveEffect.h"
#include "game/presentation/motion/PressEffect.h"
#include "game/presentation/motion/ScaleEffect.h"
#include "game/presentation/motion/WhipeEffect.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::effects {
namespace {

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::LoopMode;
using engine::Vec2;

// Pairs an ease with the text shown for it. The name points at a string literal, so nothing here
// owns or frees it.
struct Named {
    const char* name;
    Ease ease;
};

// The array's length is deduced from this list, so a new entry brings its own row; the deduction
// needs Named spelled out on the elements. The name becomes both the label's text and the dot's
// object name.
constexpr std::array kEases = {
    Named{"Linear", Ease::Linear},
    Named{"InQuad", Ease::InQuad},
    Named{"OutQuad", Ease::OutQuad},
    Named{"InOutQuad", Ease::InOutQuad},
    Named{"InCubic", Ease::InCubic},
    Named{"OutCubic", Ease::OutCubic},
    Named{"InOutCubic", Ease::InOutCubic},
    Named{"InQuart", Ease::InQuart},
    Named{"OutQuart", Ease::OutQuart},
    Named{"InOutQuart", Ease::InOutQuart},
    Named{"InQuint", Ease::InQuint},
    Named{"OutQuint", Ease::OutQuint},
    Named{"InOutQuint", Ease::InOutQuint},
    Named{"InSine", Ease::InSine},
    Named{"OutSine", Ease::OutSine},
    Named{"InOutSine", Ease::InOutSine},
    Named{"InExpo", Ease::InExpo},
    Named{"OutExpo", Ease::OutExpo},
    Named{"InOutExpo", Ease::InOutExpo},
    Named{"InCirc", Ease::InCirc},
    Named{"OutCirc", Ease::OutCirc},
    Named{"InOutCirc", Ease::InOutCirc},
    Named{"InBounce", Ease::InBounce},
    Named{"OutBounce", Ease::OutBounce},
    Named{"InOutBounce", Ease::InOutBounce},
    Named{"InBack", Ease::InBack},
    Named{"OutBack", Ease::OutBack},
    Named{"InOutBack", Ease::InOutBack},
    Named{"InElastic", Ease::InElastic},
    Named{"OutElastic", Ease::OutElastic},
    Named{"InOutElastic", Ease::InOutElastic},
    Named{"Spring", Ease::Spring},
    Named{"Shake", Ease::Shake},
    Named{"Punch", Ease::Punch},
};

// The 34 rows run from 790 down to 790 - 33 × 42 = -596. The loop squares below reach up to -649
// at double size, so a 35th row at -638, with its 34-high dot, would already overlap them.
constexpr float kRowHeight = 42;
constexpr float kTop = 790;  // the first row's y, inside the safe area below the banner strip

// A right-aligned name beside its row.
engine::ui::Text& Label(Engine& e, GameObject& parent, const std::string& text, Vec2 position,
                        float size = 30) {
    // The box is 1.3 times the font size high: 39 at the default 30, which still fits a 42-high
    // row.
    auto& t = widgets::MakeLabel(e, parent, text, {{0.5f, 0.5f}, position, {300, size * 1.3f}},
                                 text, size);
    // Right alignment sets the text against its row: a label at x -370 is 300 wide and ends at
    // -220, just short of the dot's left edge at -217.
    t.align = engine::ui::TextAlign::Right;
    return t;
}

GameObject& Block(Engine& e, GameObject& parent, const char* name, Vec2 position, Vec2 size,
                  engine::Color colour) {
    return widgets::MakePanel(e, parent, name, {{0.5f, 0.5f}, position, size}, colour);
}

void Build(Engine& e) {
    GameObject& safe = widgets::SafeArea(widgets::MakeScreen(e, "Canvas"));

    // Every ease: a dot travels from the left track end to the right and back (ping-pong).
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        const float y = kTop - kRowHeight * static_cast<float>(i);
        Label(e, safe, kEases[i].name, {-370, y});
        // The track is 520 wide around x 60, so it spans -200 to 320. Those are the dot's start
        // and its target below; change the three together.
        Block(e, safe, "Track", {60, y}, {520, 4}, {1, 1, 1, 0.35f});
        GameObject& dot =
            Block(e, safe, kEases[i].name, {-200, y}, {34, 34}, {0.93f, 0.36f, 0.55f, 1});
        auto& move = dot.AddComponent<MoveEffect>();
        move.moveOnx = true;
        move.coordinates = {320, y};
        // Time and delay are the same on each row, so the dots set off together and differ only by
        // their ease.
        move.time = 1.5f;
        move.delyTime = 0.2f;
        move.easeType = kEases[i].ease;
        move.loopType = LoopMode::PingPong;
    }

    // Every loop mode: squares growing to twice their size.
    const std::array<std::pair<const char*, LoopMode>, 4> loops = {
        std::pair{"Once", LoopMode::Once}, std::pair{"Restart", LoopMode::Restart},
        std::pair{"PingPong", LoopMode::PingPong}, std::pair{"Unset", LoopMode::Unset}};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // Centres fall at -420, -260, -100 and 60. A 56-wide square is 112 wide at double size,
        // which leaves 48 free between neighbours.
        const float x = -420 + 160 * static_cast<float>(i);
        GameObject& sq =
            Block(e, safe, loops[i].first, {x, -705}, {56, 56}, {0.35f, 0.7f, 0.95f, 1});
        auto& scale = sq.AddComponent<ScaleEffect>();
        scale.coordinates = {2, 2};
        scale.delyTime = 0.2f;
        scale.loopType = loops[i].second;
        // Shifting the 300-wide box by -120 puts its right end at x + 30, about level with the
        // square's right edge at x + 28. At y -785 the text stays below the grown square, whose
        // bottom is at -761.
        Label(e, safe, loops[i].first, {x - 120, -785}, 24);
    }

    // The other effects, in the bottom-right corner.
    GameObject& glow = Block(e, safe, "Glow", {300, -680}, {120, 60}, {1, 0.8f, 0.2f, 1});
    auto& fade = glow.AddComponent<FadeEffectForSelfPlusChild>();
    fade.continueGlowing = true;
    fade.isSIsAudtoFadeInFadeOut = true;
    fade.IncreseSpeed = 0.02f;
    GameObject& down = Block(e, safe, "DownArrow", {450, -660}, {30, 50}, {0.4f, 0.9f, 0.5f, 1});
    auto& bob = down.AddComponent<DownArrowEffect>();
    bob.autoPlayEffect = true;
    // 60 below the arrow's starting y of -660; the left arrow's Xpos of 420 is likewise 50 left of
    // its start at 470.
    bob.yPosition = -720;
    GameObject& left = Block(e, safe, "LeftArrow", {470, -760}, {50, 30}, {0.4f, 0.9f, 0.5f, 1});
    left.AddComponent<LeftArrowEffect>().Xpos = 420;
    GameObject& sweep = Block(e, safe, "Sweep", {-480, 830}, {20, 40}, {1, 1, 1, 0.6f});
    sweep.AddComponent<WhipeEffect>().endPos = {480, 0};
    sweep.GetComponent<WhipeEffect>()->delay = 0.5f;
    GameObject& press = Block(e, safe, "PressMe", {300, -790}, {240, 70}, {0.93f, 0.36f, 0.55f, 1});
    press.AddComponent<engine::ui::Button>();
    auto& pe = press.AddComponent<PressEffect>();
    pe.minScale = {0.85f, 0.85f};
    pe.maxScale = {1, 1};
    // The label is a child of the button, so it scales along with it.
    widgets::MakeLabel(e, press, "Press me", {{0.5f, 0.5f}, {0, 0}, {240, 42}}, "Press me", 32);
    auto& grow = press.AddComponent<CoustomScaleEffect>();
    grow.isScaleUpAndDownOnToggle = true;
    grow.maxScaleUp = {1, 1, 1};
    // OutBack overshoots its target before settling, so the button briefly grows past full size
    // and comes to rest at 1, the same scale as the press effect's maximum.
    grow.easeType = Ease::OutBack;
    grow.upTime = 0.6f;
}

}  // namespace

// Build has internal linkage, so this registration is how code outside this file gets to it.
void RegisterEffectsGallery(engine::SceneRegistry& registry) {
    registry.Add(kEffectsGallery, Build);
}

}  // namespace scenes::effects
