#include "scenes/game/hud/ResultPanel.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/CanvasController.h"
#include "game/run/GameCompleteUIPanel.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/game/hud/ResultCard.h"

namespace scenes::game::hud {
namespace {

using engine::GameObject;

// A thumb's size even on the card shrunk to fit a phone on its side.
constexpr engine::Vec2 kMainButton{600, 180};
constexpr engine::Vec2 kNavButton{280, 176};
// Centre to centre: buttons 280 wide leave gaps of 30, and the outer edges at 450 from the middle
// stay inside the body's half width of 480.
constexpr float kNavSpacing = 310;

// A burst of gold flakes where the doubled coins come from.
engine::ParticleSystem& BuildExplosion(engine::Engine& e, GameObject& body) {
    auto& burst = MakeRect(e, body, "Explosion", {{0.5f, 0.5f}, {}, {10, 10}})
                      .AddComponent<engine::ParticleSystem>();
    burst.startColor = kGold;
    burst.startSpeed = 8;
    burst.coneAngle = 70;
    burst.bursts = {{0, 60}};
    return burst;
}

// The amount and the two ways of taking it: plain, or doubled by a video.
void BuildRewardPart(engine::Engine& e, GameObject& body, GameCompleteUIPanel& panel) {
    GameObject& part = MakeRect(e, body, "X2Panel", {{0.5f, 0.5f}, {0, -80}, {860, 560}});
    panel.X2Panel = part;
    panel.rewardTxt =
        MakeLabel(e, part, "RewardTxt", {{0.5f, 1}, {0, -60}, {800, 120}}, "", 84, kInk);
    panel.collectButton =
        MakeButton(e, part, "CollectButton", {{0.5f, 0.5f}, {0, -20}, kMainButton}, "COLLECT",
                   kPink, ENGINE_BIND(&panel, GameCompleteUIPanel::OnCollectButtonClick))
            .Object();
    GameObject& offer = MakeRect(e, part, "RvButtons", {{0.5f, 0.5f}, {0, -90}, {860, 360}});
    panel.RvButtons = offer;
    auto& twice =
        MakeButton(e, offer, "DoubleButton", {{0.5f, 0.5f}, {0, 70}, kMainButton}, "x2 VIDEO",
                   kGold, ENGINE_BIND(&panel, GameCompleteUIPanel::ButtonClick2X));
    panel.reward2XTxt = twice.Object().GetComponentInChildren<engine::ui::Text>(true);
    panel.nothanksBTN =
        MakeButton(e, offer, "NoThanksButton", {{0.5f, 0.5f}, {0, -125}, {480, 176}}, "NO THANKS",
                   kPlum, ENGINE_BIND(&panel, GameCompleteUIPanel::OnCollectButtonClick))
            .Object();
}

// Two stars under the title, lit for what the run earned.
void BuildStars(engine::Engine& e, GameObject& body, ResultCard& card) {
    GameObject& row = MakeRect(e, body, "StarsRow", {{0.5f, 1}, {0, -255}, {400, 130}});
    card.starsRow = row;
    for (int i = 0; i < 2; ++i)
        card.stars[static_cast<std::size_t>(i)] =
            MakeLabel(e, row, "Star", {{0.5f, 0.5f}, {i == 0 ? -80.0f : 80.0f, 0}, {150, 170}},
                      "\u2605", 130, kGold);
}

// What ended a lost run, where a won one shows its reward.
void BuildLossPart(engine::Engine& e, GameObject& body, ResultCard& card) {
    GameObject& part = MakeRect(e, body, "LossPart", {{0.5f, 0.5f}, {0, 60}, {860, 300}});
    card.lossPart = part;
    card.lossText =
        MakeLabel(e, part, "LossText", {{0.5f, 0.5f}, {0, 40}, {860, 90}}, "", 60, kInk);
    card.adviceText =
        MakeLabel(e, part, "LossAdvice", {{0.5f, 0.5f}, {0, -70}, {860, 110}}, "", 38, kInk);
    part.SetActive(false);
}

void BuildNavigation(engine::Engine& e, GameObject& body, CanvasController& hud) {
    // The three buttons share a height and size and differ only in x, measured from the middle of
    // the body's bottom edge.
    const auto place = [](float x) { return Place{{0.5f, 0}, {x, 130}, kNavButton}; };
    MakeButton(e, body, "HomeButton", place(-kNavSpacing), "HOME", kPlum,
               ENGINE_BIND(&hud, CanvasController::HomeButtonClick));
    MakeButton(e, body, "ReplayButton", place(0), "REPLAY", kTeal,
               ENGINE_BIND(&hud, CanvasController::ReplayButton));
    MakeButton(e, body, "NextButton", place(kNavSpacing), "NEXT", kPink,
               ENGINE_BIND(&hud, CanvasController::NextButton));
}

}  // namespace

GameCompleteUIPanel& BuildResultPanel(engine::Engine& e, GameObject& canvas,
                                      CanvasController& hud) {
    GameObject& root = MakeFill(e, &canvas, "CompletePanel");
    root.AddComponent<engine::ui::Image>().color = kDim;
    auto& panel = root.AddComponent<GameCompleteUIPanel>();
    // The controller gets the root, while the panel component gets the body below.
    hud.CompletePanel = root;

    // The body stays hidden until the panel's enable step shows it.
    GameObject& body = MakePanel(e, root, "Body", {{0.5f, 0.5f}, {0, 60}, {960, 1240}}, kCard);
    panel.localPanel = body;
    panel.TitleTxt =
        MakeLabel(e, body, "TitleTxt", {{0.5f, 1}, {0, -120}, {860, 150}}, "", 110, kInk);
    // It must be on the root with the panel component, because ResultCard looks for that component
    // on its own object.
    auto& card = root.AddComponent<ResultCard>();
    BuildStars(e, body, card);
    BuildLossPart(e, body, card);
    // The controller owns this line, not the panel component. It fills 325 to 415 below the body's
    // top, between the star row ending at 320 and the reward part starting at 420.
    hud.LevelPanelscoreText =
        MakeLabel(e, body, "LevelScoreText", {{0.5f, 1}, {0, -370}, {860, 90}}, "", 64, kInk);
    BuildRewardPart(e, body, panel);
    BuildNavigation(e, body, hud);
    panel.explosion = BuildExplosion(e, body);

    body.SetActive(false);
    root.SetActive(false);
    return panel;
}

}  // namespace scenes::game::hud
