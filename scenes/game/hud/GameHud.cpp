#include "scenes/game/hud/GameHud.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/CanvasController.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/ScoreUpdate.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/game/hud/PlayHint.h"
#include "scenes/game/hud/ResultPanel.h"
#include "scenes/game/hud/StartPanel.h"

namespace scenes::game::hud {
namespace {

using engine::GameObject;

// The banner strip takes the top of the screen; the HUD row sits right below it.
constexpr float kRowY = -250;
constexpr float kBadgeHeight = 150;
constexpr float kEdge = 20;  // between a badge and the screen's side

void BuildLevelBadge(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    constexpr float kWidth = 260;
    GameObject& badge =
        MakePanel(e, canvas, "LevelBadge",
                  {{0, 1}, {kEdge + kWidth / 2, kRowY}, {kWidth, kBadgeHeight}}, kPlum);
    MakeLabel(e, badge, "LevelCaption", {{0.5f, 1}, {0, -35}, {kWidth, 50}}, "LEVEL", 40);
    hud.LevelText = MakeLabel(e, badge, "LevelText", {{0.5f, 0}, {0, 50}, {kWidth, 90}}, "", 72);
}

void BuildCoinBadge(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    // Wide enough for "2,147,483,647", the largest balance.
    constexpr float kWidth = 420;
    GameObject& badge =
        MakePanel(e, canvas, "CoinBadge",
                  {{1, 1}, {-kEdge - kWidth / 2, kRowY}, {kWidth, kBadgeHeight}}, kPlum);
    MakePanel(e, badge, "CoinIcon", {{0, 0.5f}, {55, 0}, {70, 70}}, kGold);
    auto& coins = MakeLabel(e, badge, "CoinText", {{1, 0.5f}, {-170, 0}, {310, 100}}, "", 48);
    coins.align = engine::ui::TextAlign::Right;
    hud.coinTxt = coins;
}

GameObject& BuildPausePanel(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    GameObject& panel = MakeFill(e, &canvas, "PausePanel");
    panel.AddComponent<engine::ui::Image>().color = kDim;
    GameObject& card = MakePanel(e, panel, "Card", {{0.5f, 0.5f}, {0, 120}, {800, 900}}, kCard);
    MakeLabel(e, card, "PauseTitle", {{0.5f, 1}, {0, -130}, {700, 140}}, "PAUSED", 100, kInk);
    const engine::Vec2 size{600, 160};
    MakeButton(e, card, "ResumeButton", {{0.5f, 0.5f}, {0, 40}, size}, "RESUME", kPink,
               ENGINE_BIND(&hud, CanvasController::ResumeButtonClick))
        .BindInScene(SetActiveBinding(panel, false));
    MakeButton(e, card, "LevelsButton", {{0.5f, 0.5f}, {0, -160}, size}, "LEVELS", kTeal,
               ENGINE_BIND(&hud, CanvasController::BackButtonClick));
    MakeButton(e, card, "HomeButton", {{0.5f, 0.5f}, {0, -360}, size}, "HOME", kPlum,
               ENGINE_BIND(&hud, CanvasController::HomeButtonClick));
    panel.SetActive(false);
    return panel;
}

// Returns the pause button, which also opens the pause panel made after it (drawn above it).
engine::ui::Button& BuildTopRow(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    BuildLevelBadge(e, canvas, hud);
    BuildCoinBadge(e, canvas, hud);
    hud.scoreText = MakeLabel(e, canvas, "ScoreText", {{0.5f, 1}, {0, -410}, {500, 110}}, "", 84);
    return MakeButton(e, canvas, "PauseButton", {{0.5f, 1}, {0, kRowY}, {150, 150}}, "II", kTeal,
                      ENGINE_BIND(&hud, CanvasController::PauseButtonClick));
}

// Above the thumb's resting place, below the runner: what to do, and a finger that shows it.
void BuildPlayHint(engine::Engine& e, GameObject& canvas) {
    constexpr engine::Vec2 kSize{760, 300};
    GameObject& card =
        MakePanel(e, canvas, "PlayHint", {{0.5f, 0}, {0, 520}, kSize}, {0.1f, 0.06f, 0.18f, 0.6f});
    auto& hint = card.AddComponent<PlayHint>();
    MakeLabel(e, card, "HintTitle", {{0.5f, 1}, {0, -60}, {700, 80}}, "HOLD AND DRAG", 64);
    MakeLabel(e, card, "HintLine", {{0.5f, 1}, {0, -125}, {700, 50}}, "TO WALK AND STEER", 38,
              kGold);
    MakePanel(e, card, "HintTrack", {{0.5f, 0}, {0, 70}, {hint.swing + 90, 14}}, {1, 1, 1, 0.35f});
    hint.finger = MakePanel(e, card, "HintFinger", {{0.5f, 0}, {0, 70}, {84, 84}}, kPink)
                      .GetComponent<engine::ui::RectTransform>();
}

}  // namespace

GameHud BuildGameHud(engine::Engine& e) {
    GameHud made;
    GameObject& canvas = MakeFill(e, nullptr, "HudCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& hud = canvas.AddComponent<CanvasController>();
    auto& score = canvas.AddComponent<ScoreUpdate>();
    score.cc = hud;
    made.canvas = &canvas;
    made.controller = &hud;
    made.scoreUpdate = &score;
    engine::ui::Button& pause = BuildTopRow(e, canvas, hud);
    BuildPlayHint(e, canvas);
    made.pausePanel = &BuildPausePanel(e, canvas, hud);
    pause.BindInScene(SetActiveBinding(*made.pausePanel, true));
    made.resultPanel = &BuildResultPanel(e, canvas, hud);
    made.startPanel = &BuildStartPanel(e, canvas);
    return made;
}

}  // namespace scenes::game::hud
