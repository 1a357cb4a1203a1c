/*
 * Assembles the splash: the sound, ad, notification and log overlay objects first, then a canvas
 * with the title, tagline and load bar. The Splash and SplashMotion components both sit on the
 * canvas, while the visible pieces hang under its safe area. SplashMotion holds references to the
 * fill and the runner made here and moves them each frame.
 */
#include "scenes/splash/SplashScene.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/Splash.h"
#include "scenes/AdManagerObject.h"
#include "scenes/LogOverlayObject.h"
#include "scenes/SoundManagerObject.h"
#include "scenes/notifications/NotificationObjects.h"
#include "scenes/skins/SkinPortrait.h"
#include "scenes/splash/SplashMotion.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::splash {

using engine::GameObject;
using namespace widgets;

namespace {

constexpr float kBarWidth = 760;
constexpr float kBarY = 380;  // above the bottom of the safe area, clear of the thumb

// The runner in the worn skin jogging along a filling load bar, and what it waits for.
void BuildLoadBar(engine::Engine& e, engine::GameObject& canvas, engine::GameObject& screen) {
    auto& motion = canvas.AddComponent<SplashMotion>();
    // Taken from the splash's own constant, so the bar's timing follows it if that changes.
    motion.seconds = Splash::kShowSeconds;
    // The runner's centre travels 760 units, from -380 to 380, while the bar is 800 wide, so it
    // stops 20 short of either end.
    motion.barWidth = kBarWidth;
    GameObject& bar =
        MakePanel(e, screen, "LoadBar", {{0.5f, 0}, {0, kBarY}, {kBarWidth + 40, 48}}, kCard);
    GameObject& fill = MakePanel(e, bar, "Fill", {{0.5f, 0.5f}, {}, {kBarWidth + 40, 48}}, kPink);
    motion.fill = *fill.GetComponent<engine::ui::Image>();
    // Starts empty, so the bar doesn't show full before the first OnFrame sets the amount.
    motion.fill->fillAmount = 0;
    constexpr engine::Vec2 kRunner{160, 230};
    // A strip without a picture at the bar's top edge, half its height of 48 above its centre; the
    // runner is placed relative to it.
    GameObject& track =
        MakeRect(e, screen, "RunnerTrack", {{0.5f, 0}, {0, kBarY + 24}, {kBarWidth, 1}});
    GameObject& runner = MakeRect(e, track, "Runner", {{0.5f, 0.5f}, {}, kRunner});
    auto& picture = runner.AddComponent<engine::ui::Image>();
    picture.sprite = skins::WornSkinPortrait();
    picture.pointerTarget = false;
    motion.runner = *runner.GetComponent<engine::ui::RectTransform>();
    // Positions refer to the runner's centre, so resting at half its height, 115, puts the
    // picture's bottom edge on the track; the hop is added to this.
    motion.runnerY = kRunner.y / 2;
    MakeLabel(e, screen, "Hint", {{0.5f, 0}, {0, kBarY - 90}, {1000, 70}}, "Loading", 48, kInk);
}

}  // namespace

void BuildSplashScene(engine::Engine& e) {
    BuildSoundManager(e);
    BuildAdManager(e);
    notifications::BuildNotificationObjects(e);
    BuildLogOverlay(e);
    engine::GameObject& canvas = MakeScreen(e, "SplashCanvas");
    canvas.AddComponent<Splash>();
    engine::GameObject& screen = SafeArea(canvas);
    MakeLabel(e, screen, "Title", {{0.5f, 0.5f}, {0, 260}, {1060, 220}}, "TRESS RUN", 150, kTitle);
    MakeLabel(e, screen, "Tagline", {{0.5f, 0.5f}, {0, 90}, {1000, 90}},
              "Grow it. Colour it. Spend it.", 56, kInk);
    BuildLoadBar(e, canvas, screen);
}

}  // namespace scenes::splash
