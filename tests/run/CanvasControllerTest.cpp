// The level HUD: the start step, the coin counter, the lost run and the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "game/playerdata/PlayerData.h"
#include "scenes/game/hud/StoryAgain.h"
#include "tests/run/HudFixture.h"

namespace run_test {
namespace {

using CanvasControllerTest = HudFixture;

// The stored index counts from 0 and the label from 1, so a stored 3 is shown as 4 and a missing
// key reads like 0. The case without a key has to come first, because the later ones store
// "SelectedLevel" and nothing removes it again.
TEST_F(CanvasControllerTest, StartStepRearmsTheRunShowsTheLevelAndSchedulesAdsASecondLater) {
    struct Case {
        std::optional<std::int32_t> selected;
        const char* shown;
    };
    for (const Case c : {Case{std::nullopt, "1"}, Case{0, "1"}, Case{3, "4"}}) {
        if (c.selected) PlayerData::SetInt("SelectedLevel", *c.selected);
        // Both flags are set to the opposite of what the start step must leave, so each pass
        // proves that it wrote them. The banner and load counts run on from case to case, so they
        // are compared with a snapshot.
        GameManager::isControllerOn = false;
        GameManager::isGameOver = true;
        const int closes = primary->bannerCloses;
        const auto loads = primary->loads.size();
        StartLevel();
        EXPECT_EQ(hud.controller->LevelText->text, c.shown);
        EXPECT_TRUE(GameManager::isControllerOn);
        EXPECT_FALSE(GameManager::isGameOver);
        EXPECT_EQ(primary->bannerCloses, closes + 1);
        EXPECT_TRUE(hud.controller->gameCompleteUIPanel().IsAlive());

        // StartLevel has already run one frame. These 54 make 55, still short of the 60 in a
        // second, and the next 12 pass it.
        Seconds(0.9);
        EXPECT_EQ(primary->loads.size(), loads) << "the ads wait a second";
        Seconds(0.2);
        ASSERT_EQ(primary->loads.size(), loads + 1);
        EXPECT_EQ(primary->loads.back(), kRewarded);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The text has at least two digits and groups thousands: 5 gives "05" and 1234 gives "1,234". The
// label changes within the write itself, while the pulses are spread over time and need the waits.
TEST_F(CanvasControllerTest, CoinCounterFollowsEveryCoinWriteWithThreePulses) {
    PlayerData::Coins(5);
    StartLevel();
    EXPECT_EQ(hud.controller->coinTxt->text, "05");
    Seconds(1);
    const std::size_t pulses = Pulses();
    EXPECT_EQ(pulses, 3u);  // the one refresh when the HUD is enabled

    PlayerData::Coins(1234);
    EXPECT_EQ(hud.controller->coinTxt->text, "1,234");
    Seconds(1);
    EXPECT_EQ(Pulses(), pulses + 3);
}

// Coin writes and the game-over call outlive the scene, so a handler that stayed registered would
// run on a HUD that is gone. The extra frame lets work put off by the two calls log its error too.
TEST_F(CanvasControllerTest, LeavingTheLevelUnregistersTheHandlers) {
    StartLevel();
    engine.LoadSceneNow("HomeScreen");
    PlayerData::Coins(40);        // would reach a destroyed HUD
    GameManager::CallGameOver();  // likewise
    Frames(1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CanvasControllerTest, LostRunShowsTryAgainWithoutTheRewardAndWritesNoProgress) {
    StartLevel();
    GameManager::CallGameOver();
    GameCompleteUIPanel& panel = *hud.resultPanel;
    EXPECT_TRUE(Shown(panel.Object()));
    EXPECT_TRUE(panel.isLose);
    EXPECT_EQ(panel.TitleTxt->text, "TryAgian");
    EXPECT_FALSE(Shown(*panel.X2Panel));
    EXPECT_TRUE(Shown(*panel.localPanel));
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine.Prefs().GetInt("Level", -1), -1);
    EXPECT_EQ(engine.Prefs().GetInt("levelStars0", -1), -1);
}

TEST_F(CanvasControllerTest, SceneWithoutResultPanelFailsBothRunEndsWithANullReference) {
    // StartLevel would run the start step at once. Loading without a frame leaves time to clear
    // the panel before that step looks for it.
    engine.LoadSceneNow("Game");
    hud.controller->CompletePanel = nullptr;
    Frames(1);
    EXPECT_FALSE(hud.controller->gameCompleteUIPanel().IsAlive());
    EXPECT_EQ(hud.controller->LevelText->text, "1") << "the rest of the start step still runs";
    EXPECT_THROW(GameManager::CallGameOver(), engine::NullReferenceError);
    EXPECT_THROW(Win(57), engine::NullReferenceError);
}

TEST_F(CanvasControllerTest, NavigationButtonsLoadTheirSceneAtTheEndOfTheFrame) {
    struct Case {
        std::function<void(CanvasController&)> press;
        const char* scene;
    };
    const Case cases[] = {
        {[](CanvasController& h) { h.ReplayButton(); }, "Game"},
        {[](CanvasController& h) { h.NextButton(); }, "Game"},
        {[](CanvasController& h) { h.HomeButtonClick(); }, "HomeScreen"},
        {[](CanvasController& h) { h.BackButtonClick(); }, "LevelSelection"},
    };
    for (const Case& c : cases) {
        // Each load rebuilds the HUD, so every press gets a fresh controller. The old one must not
        // be used once the next scene is in.
        StartLevel();
        c.press(*hud.controller);
        EXPECT_EQ(engine.ActiveSceneName(), "Game");
        Frames(1);
        EXPECT_EQ(engine.ActiveSceneName(), c.scene);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A fresh install plays the first level, shown as 1; its next button stores index 1 (shown as 2),
// so no level is skipped.
TEST_F(CanvasControllerTest, NextButtonAdvancesTheStoredLevelFromTheFirstLevel) {
    StartLevel();
    EXPECT_EQ(hud.controller->LevelText->text, "1");
    hud.controller->NextButton();
    EXPECT_EQ(engine.Prefs().GetInt("SelectedLevel", -1), 1);
    Frames(2);  // the load, then the new level's first frame
    EXPECT_EQ(hud.controller->LevelText->text, "2");
    // The second press starts from the stored 1 and gives 2, so the button counts on from the
    // stored index and not from a fixed value.
    hud.controller->NextButton();
    EXPECT_EQ(engine.Prefs().GetInt("SelectedLevel", -1), 2);
}

TEST_F(CanvasControllerTest, PauseAndResumeSwitchTheControllerWithOnePulseEach) {
    StartLevel();
    // Enabling the HUD gives three pulses of its own. They must be over before the count is taken,
    // or they would be added to the pause pulse.
    Seconds(1);
    const std::size_t pulses = Pulses();
    hud.controller->PauseButtonClick();
    EXPECT_FALSE(GameManager::isControllerOn);
    Seconds(0.3);
    EXPECT_EQ(Pulses(), pulses + 1);
    hud.controller->ResumeButtonClick();
    EXPECT_TRUE(GameManager::isControllerOn);
    Seconds(0.3);
    EXPECT_EQ(Pulses(), pulses + 2);
}

// Every control of the HUD and its panels is a thumb-sized target clear of the bottom tenth of a
// portrait screen and inside it, whichever panel is open.
TEST_F(CanvasControllerTest, EveryButtonIsBigAndAboveTheThumbArea) {
    StartLevel();
    auto* story = engine.FindObjectOfType<scenes::game::hud::StoryAgain>(true);
    ASSERT_NE(story, nullptr);
    // Everything is switched on, nested objects included, so that the search below also meets
    // buttons of panels that start hidden.
    for (engine::GameObject* panel : {hud.pausePanel, &hud.resultPanel->Object(),
                                      &hud.startPanel->Object(), &story->Object()}) {
        panel->SetActive(true);
        panel->VisitDepthFirst([](engine::GameObject& o) {
            o.SetActive(true);
            return true;
        });
    }
    const auto buttons = engine.FindObjectsOfType<engine::ui::Button>();
    // The count keeps the loop honest: with a button missing from the search, its bounds would go
    // unchecked and the test would still pass. A new button on the HUD means raising this number.
    ASSERT_EQ(buttons.size(), 13u);
    for (const engine::ui::Button* b : buttons) {
        const engine::Rect r = engine::ui::ResolveRect(b->Object(), engine.screen);
        EXPECT_GE(r.height, 140) << b->Object().name;
        // Heights are measured from the bottom of a 1080 x 1920 screen. A button may start at 192
        // and must end by 1760, which leaves the top 160 to the banner.
        EXPECT_GE(r.y, 0.1f * 1920) << b->Object().name;
        EXPECT_GE(r.x, 0) << b->Object().name;
        EXPECT_LE(r.x + r.width, 1080) << b->Object().name;
        EXPECT_LE(r.y + r.height, 1920 - 160) << b->Object().name << " under the banner strip";
    }
}

}  // namespace
}  // namespace run_test
