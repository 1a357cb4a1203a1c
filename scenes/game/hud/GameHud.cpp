#include "scenes/game/hud/GameHud.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/motion/DownArrowEffect.h"
#include "game/run/AutoPause.h"
#include "game/run/CanvasController.h"
#include "game/run/CoinFlight.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/PlayHint.h"
#include "game/run/RunMeter.h"
#include "game/run/ScoreUpdate.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/game/hud/ResultPanel.h"
#include "scenes/game/hud/StartPanel.h"
#include "scenes/game/hud/StoryAgain.h"
#include "scenes/widgets/LandscapeLayout.h"
#include "scenes/widgets/Pictures.h"

namespace scenes::game::hud {
namespace {

using engine::GameObject;

// The HUD row sits at the top of the safe area, right below the banner strip.
constexpr float kRowY = widgets::kTopRowY;
constexpr float kBadgeHeight = 150;
constexpr float kEdge = 20;  // between a badge and the screen's side
constexpr engine::Color kNote{0.30f, 0.72f, 0.38f, 1};
constexpr engine::Color kNoteInk{0.05f, 0.20f, 0.08f, 1};

void BuildLevelBadge(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    constexpr float kWidth = 260;
    GameObject& badge =
        MakePanel(e, canvas, "LevelBadge",
                  {{0, 1}, {kEdge + kWidth / 2, kRowY}, {kWidth, kBadgeHeight}}, kPlum);
    MakeLabel(e, badge, "LevelCaption", {{0.5f, 1}, {0, -35}, {kWidth, 50}}, "LEVEL", 40);
    hud.LevelText = MakeLabel(e, badge, "LevelText", {{0.5f, 0}, {0, 50}, {kWidth, 90}}, "", 72);
}

GameObject& BuildCoinBadge(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    // Wide enough for "2,147,483,647", the largest balance.
    constexpr float kWidth = 420;
    engine::ui::Text& coins =
        MakeCoinBadge(e, canvas, {{1, 1}, {-kEdge - kWidth / 2, kRowY}, {kWidth, kBadgeHeight}});
    hud.coinTxt = coins;
    return *coins.Object().Parent()->FindChild("CoinIcon");  // where won coins fly to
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

// Under the coin badge, while the run waits: the level's story once more (see StoryAgain).
void BuildStoryButton(engine::Engine& e, GameObject& topBar) {
    constexpr engine::Vec2 kSize{260, 140};
    GameObject& holder = MakeRect(
        e, topBar, "StoryAgain",
        {{1, 1}, {-kEdge - kSize.x / 2, kRowY - kBadgeHeight / 2 - 20 - kSize.y / 2}, kSize});
    auto& again = holder.AddComponent<StoryAgain>();
    MakeButton(e, holder, "StoryButton", {{0.5f, 0.5f}, {}, kSize}, "STORY", kTeal,
               ENGINE_BIND(&again, StoryAgain::ShowStoryAgain));
}

struct TopRow {
    engine::ui::Button& pause;  // also opens the pause panel made after it (drawn above it)
    GameObject& coinIcon;       // where collected coins fly to
};

TopRow BuildTopRow(engine::Engine& e, GameObject& canvas, CanvasController& hud) {
    BuildLevelBadge(e, canvas, hud);
    GameObject& coinIcon = BuildCoinBadge(e, canvas, hud);
    hud.scoreText =
        MakeLabel(e, canvas, "ScoreText", {{0.5f, 1}, {0, kRowY - 160}, {500, 110}}, "", 84, kInk);
    // Beside the level badge, in the corner: clear of the far end of the road, where what is
    // coming appears, in either orientation.
    constexpr float kPauseX = kEdge + 260 + kEdge + 75;
    return {MakeButton(e, canvas, "PauseButton", {{0, 1}, {kPauseX, kRowY}, {150, 150}}, "II",
                       kTeal, ENGINE_BIND(&hud, CanvasController::PauseButtonClick)),
            coinIcon};
}

// Coins that fly from the reward into the badge, drawn above everything.
void BuildCoinFlight(engine::Engine& e, GameObject& canvas, GameCompleteUIPanel& panel,
                     GameObject& coinIcon) {
    auto& flight = canvas.AddComponent<CoinFlight>();
    flight.from = panel.rewardTxt->Object();
    flight.to = coinIcon;
    flight.panel = panel.Object();
    constexpr int kCoins = 8;
    for (int i = 0; i < kCoins; ++i) {
        GameObject& coin = MakePanel(e, canvas, "FlyingCoin", {{0, 0}, {}, {56, 56}}, kGold);
        coin.SetActive(false);
        flight.coins.emplace_back(*coin.GetComponent<engine::ui::RectTransform>());
    }
}

// The run's money and tier in the top bar, under the level badge and beside the road; its pop
// lives on the whole canvas, where the runner's head is.
RunMeter& BuildRunMeter(engine::Engine& e, GameObject& canvas, GameObject& topBar) {
    GameObject& root = MakeRect(e, canvas, "RunMeter", {{0, 0}, {}, {1, 1}});
    auto& meter = root.AddComponent<RunMeter>();
    constexpr engine::Vec2 kSize{300, 120};
    GameObject& body = MakePanel(
        e, topBar, "MeterBody",
        {{0, 1}, {kEdge + kSize.x / 2, kRowY - kBadgeHeight / 2 - 20 - kSize.y / 2}, kSize},
        {0.1f, 0.06f, 0.18f, 0.82f});
    meter.body = body;
    // A green banknote: the run's money, apart from the gold coins of the total.
    GameObject& note = MakePanel(e, body, "MeterNote", {{0, 1}, {52, -36}, {64, 40}}, kNote);
    MakeLabel(e, note, "MeterNoteMark", {{0.5f, 0.5f}, {}, {60, 40}}, "$", 30, kNoteInk);
    meter.moneyText = MakeLabel(e, body, "MeterMoney", {{0.5f, 1}, {35, -36}, {200, 56}}, "", 48);
    meter.tierText =
        MakeLabel(e, body, "MeterTier", {{0.5f, 0.5f}, {0, -12}, {280, 36}}, "", 28, kGold);
    constexpr float kStep = 38, kGap = 6;
    const float left = -(RunMeter::kSteps * (kStep + kGap) - kGap) / 2 + kStep / 2;
    for (int i = 0; i < RunMeter::kSteps; ++i)
        meter.steps[static_cast<std::size_t>(i)] =
            MakePanel(e, body, "MeterStep",
                      {{0.5f, 0}, {left + static_cast<float>(i) * (kStep + kGap), 20}, {kStep, 14}},
                      {1, 1, 1, 0.25f})
                .GetComponent<engine::ui::Image>();
    meter.pop = MakeLabel(e, root, "MoneyPop", {{0, 0}, {}, {260, 110}}, "", 88);
    meter.pop->Object().SetActive(false);
    return meter;
}

// A full-screen red veil the hit of a wall flashes.
engine::ui::Image& BuildHitFlash(engine::Engine& e, GameObject& canvas) {
    GameObject& veil = MakeFill(e, &canvas, "HitFlash");
    auto& image = veil.AddComponent<engine::ui::Image>();
    image.color = {0.95f, 0.1f, 0.12f, 0};
    veil.SetActive(false);
    return image;
}

// The cause of a lost run on a dark band across the upper screen, between the hit and the lose
// card; the band moves with its text.
engine::ui::Text& BuildLossHeadline(engine::Engine& e, GameObject& canvas) {
    GameObject& band = MakePanel(e, canvas, "LossHeadline", {{0.5f, 0.5f}, {0, 300}, {960, 140}},
                                 {0.1f, 0.06f, 0.18f, 0.75f});
    engine::ui::Text& text =
        MakeLabel(e, band, "LossHeadlineText", {{0.5f, 0.5f}, {}, {920, 110}}, "", 60);
    band.SetActive(false);
    return text;
}

// Above the thumb's resting place, below the runner: what to do, and a finger that shows it.
void BuildPlayHint(engine::Engine& e, GameObject& canvas) {
    constexpr engine::Vec2 kSize{760, 300};
    GameObject& card =
        MakePanel(e, canvas, "PlayHint", {{0.5f, 0}, {0, 520}, kSize}, {0.1f, 0.06f, 0.18f, 0.82f});
    auto& hint = card.AddComponent<PlayHint>();
    MakeLabel(e, card, "HintTitle", {{0.5f, 1}, {0, -60}, {700, 80}}, "HOLD AND DRAG", 64);
    MakeLabel(e, card, "HintLine", {{0.5f, 1}, {0, -125}, {700, 50}}, "TO WALK AND STEER", 38,
              kGold);
    MakePanel(e, card, "HintTrack", {{0.5f, 0}, {0, 70}, {hint.swing + 90, 14}}, {1, 1, 1, 0.35f});
    hint.finger = MakePanel(e, card, "HintFinger", {{0.5f, 0}, {0, 70}, {84, 84}}, kPink)
                      .GetComponent<engine::ui::RectTransform>();
    // Below the card, bobbing toward the place where the thumb goes down; it goes with the card.
    // Hidden at first: the hint shows it once the run waits for the thumb.
    GameObject& arrow = MakeRect(e, card, "HintArrow", {{0.5f, 0}, {0, -75}, {100, 100}});
    arrow.AddComponent<engine::ui::Image>().sprite = widgets::ArrowPicture(widgets::Pointing::Down);
    auto& bob = arrow.AddComponent<DownArrowEffect>();
    bob.autoPlayEffect = true;
    bob.yPosition = -110;
    arrow.SetActive(false);
    hint.pointer = arrow;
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
    made.hitFlash = &BuildHitFlash(e, canvas);
    // The top row keeps to the safe area; drawn above the veil.
    GameObject& safeArea = widgets::FitToSafeArea(e, canvas);
    // On its side the level keeps its corners: the road runs up the middle of the screen.
    canvas.GetComponent<widgets::LandscapeLayout>()->fold = false;
    const TopRow top = BuildTopRow(e, safeArea, hud);
    made.meter = &BuildRunMeter(e, canvas, safeArea);
    BuildStoryButton(e, safeArea);
    engine::ui::Button& pause = top.pause;
    BuildPlayHint(e, canvas);
    made.pausePanel = &BuildPausePanel(e, canvas, hud);
    pause.BindInScene(SetActiveBinding(*made.pausePanel, true));
    auto& autoPause = canvas.AddComponent<AutoPause>();
    autoPause.pauseButton = pause;
    autoPause.pausePanel = *made.pausePanel;
    made.lossHeadline = &BuildLossHeadline(e, canvas);
    made.resultPanel = &BuildResultPanel(e, canvas, hud);
    made.startPanel = &BuildStartPanel(e, canvas, *made.pausePanel);
    BuildCoinFlight(e, canvas, *made.resultPanel, top.coinIcon);
    return made;
}

}  // namespace scenes::game::hud
