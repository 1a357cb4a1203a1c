/*
 * Builds the rewarded-video screen and hands its parts to RewadedScene. That component is added
 * first because the back and video buttons bind to it; the coin text, bar fill, button, notice and
 * particles are then stored in its fields. The step labels take their number and amounts from the
 * component's own constants, so they follow a change to the cycle.
 */
#include "scenes/video/VideoScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/RewadedScene.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/menu/MenuFrame.h"

namespace scenes::video {
namespace {

using engine::GameObject;
using namespace scenes::game::hud;

constexpr float kBarWidth = 860;
constexpr float kBarY = -780;  // from the top of the safe area

// Builds the track with its step labels and returns the fill's image, which the screen keeps as
// `Fill`.
engine::ui::Image& BuildBar(engine::Engine& e, GameObject& canvas) {
    GameObject& track =
        MakePanel(e, canvas, "Bar", {{0.5f, 1}, {0, kBarY}, {kBarWidth, 70}}, kPlum);
    GameObject& fill = MakeFill(e, &track, "Fill");
    auto& image = fill.AddComponent<engine::ui::Image>();
    image.color = kGold;
    image.rounded = true;
    // The reward of each video of the cycle, under its fifth of the bar.
    for (int k = 1; k <= RewadedScene::kCycle; ++k) {
        // The half centres each label in its share of the bar. For a cycle of five, step 1 lands
        // at 860 × 0.5 / 5 - 430 = -344, step 3 at 0 and step 5 at 344.
        const float x =
            kBarWidth * (static_cast<float>(k) - 0.5f) / RewadedScene::kCycle - kBarWidth / 2;
        MakeLabel(e, canvas, "Step" + std::to_string(k), {{0.5f, 1}, {x, kBarY - 90}, {170, 70}},
                  std::to_string(RewadedScene::kStep * k), 46, kInk);
    }
    return image;
}

}  // namespace

void BuildVideoScene(engine::Engine& e) {
    GameObject& canvas = menu::MakeScreenCanvas(e, "VideoCanvas");
    auto& screen = canvas.AddComponent<RewadedScene>();
    screen.amt = 0.2f;
    const menu::MenuFrame frame = menu::BuildTitleBar(
        e, canvas, "FREE COINS", ENGINE_BIND(&screen, RewadedScene::OnBackButtonClick));
    screen.coinsText = frame.coins;
    GameObject& content = *frame.canvas;
    MakeLabel(e, content, "Caption", {{0.5f, 1}, {0, -400}, {940, 200}},
              "Watch videos for coins:\nevery video pays more", 56, kInk);
    screen.Fill = BuildBar(e, content);

    screen.RewardedVideoButton = MakeButton(
        e, content, "RewardedVideoButton", {{0.5f, 1}, {0, -1180}, {760, 180}}, "WATCH VIDEO",
        kPink, ENGINE_BIND(&screen, RewadedScene::OnWatchVideoButtonClick));
    // The notice has the same centre and height as the video button, so the two would overlap if
    // both were active.
    GameObject& notice =
        MakePanel(e, content, "AdNotLoaded", {{0.5f, 1}, {0, -1180}, {820, 180}}, kPlum);
    MakeLabel(e, notice, "NoticeText", {{0.5f, 0.5f}, {}, {780, 160}},
              "No video right now,\ntry again in a moment", 46);
    screen.adNotLoaded = notice;
    notice.SetActive(false);
    // Both start hidden; the screen holds references to each and so can show the one that applies.
    screen.RewardedVideoButton->Object().SetActive(false);

    // The small rectangle only marks where the particles start, at the bar's centre.
    auto& burst = MakeRect(e, content, "Celebration", {{0.5f, 1}, {0, kBarY}, {10, 10}})
                      .AddComponent<engine::ParticleSystem>();
    burst.startColor = kGold;
    burst.startSpeed = 9;
    burst.coneAngle = 80;
    burst.bursts = {{0, 60}};
    screen.ps = burst;
}

void RegisterVideoScene(engine::SceneRegistry& registry) {
    registry.Add(kVideoScene, BuildVideoScene);
}

}  // namespace scenes::video
