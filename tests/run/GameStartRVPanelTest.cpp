// The start panel: holding the run while a video is offered, the video's bonus, the release.
#include <gtest/gtest.h>

#include "tests/run/HudFixture.h"

namespace run_test {
namespace {

using GameStartRVPanelTest = HudFixture;

TEST_F(GameStartRVPanelTest, WithoutAReadyVideoTheOfferIsHiddenAndTheRunIsFree) {
    StartLevel();
    EXPECT_FALSE(Shown(*hud.startPanel->RvButton));
    // The fixture starts with this flag off, so finding it on shows that the level armed it.
    EXPECT_TRUE(GameManager::isControllerOn);
}

TEST_F(GameStartRVPanelTest, ReadyVideoHoldsTheRunUntilThePlayerLetsItGo) {
    // Must come before the level loads, because the offer is decided in the first frame.
    primary->available.insert(kRewarded);
    StartLevel();
    EXPECT_TRUE(Shown(*hud.startPanel->RvButton));
    EXPECT_FALSE(GameManager::isControllerOn) << "held after the HUD re-armed it";
    Seconds(3);
    EXPECT_FALSE(GameManager::isControllerOn);

    // The release also withdraws the offer, so the video cannot be started once the run is going.
    hud.startPanel->MakeControllerOn();
    EXPECT_TRUE(GameManager::isControllerOn);
    EXPECT_FALSE(Shown(*hud.startPanel->RvButton));
}

TEST_F(GameStartRVPanelTest, WatchedVideoReappliesTheHairColourTwiceAndTheRunStillWaits) {
    primary->available.insert(kRewarded);
    StartLevel();
    Seconds(1.5);  // the HUD's own pulses are over
    // Black differs from the runner's CurrenthairColor, so the moment of reapplying becomes
    // visible.
    hair->color = {0, 0, 0, 1};
    // Baselines, so that pulses and loads from the level's start do not count towards the bonus.
    const std::size_t pulses = Pulses();
    const std::size_t loads = primary->loads.size();

    hud.startPanel->OnRvButtonClick();
    EXPECT_FALSE(Shown(*hud.startPanel->RvButton));
    ASSERT_EQ(primary->plays.size(), 1u);
    // 24 frames, still short of the half second; the next 12 bring the total to 36 and past it.
    Seconds(0.4);
    EXPECT_EQ(hair->color, (engine::Color{0, 0, 0, 1})) << "half a second after the video";
    Seconds(0.2);
    EXPECT_EQ(hair->color, runner->CurrenthairColor);
    ASSERT_EQ(primary->loads.size(), loads + 1);
    EXPECT_EQ(primary->loads.back(), kRewarded) << "the next video is asked for";
    Seconds(0.3);
    // Two pulses, one for each time the colour is applied, have come by 0.9 seconds.
    EXPECT_EQ(Pulses(), pulses + 2);
    EXPECT_FALSE(GameManager::isControllerOn);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GameStartRVPanelTest, SkippedVideoGivesNoBonus) {
    primary->available.insert(kRewarded);
    primary->completeViews = false;
    StartLevel();
    // Lets the start pulses run out, so an unchanged count afterwards proves that no bonus was
    // given.
    Seconds(1.5);
    const std::size_t pulses = Pulses();
    hud.startPanel->OnRvButtonClick();
    Seconds(2);
    EXPECT_EQ(Pulses(), pulses);
    EXPECT_FALSE(GameManager::isControllerOn);
}

}  // namespace
}  // namespace run_test
