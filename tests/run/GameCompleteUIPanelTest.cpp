// The result panel: collecting the reward, doubling it with a rewarded video, a skipped video.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "tests/run/HudFixture.h"

namespace run_test {
namespace {

// Opens the panel the way a won run does, so the tests start from a reward the game worked out
// itself. A score of 57 gives a reward of 68, the figure behind the sums below. The coins are
// stored before the level loads, so the HUD starts from that balance, and the 3.1 seconds let the
// panel open after the win.
class GameCompleteUIPanelTest : public HudFixture {
  protected:
    // A won level with `score` whose panel has just opened, on `coins` coins.
    GameCompleteUIPanel& OpenWonPanel(std::int32_t score, std::int32_t coins = 100) {
        PlayerData::Coins(coins);
        StartLevel();
        Win(score);
        Seconds(3.1);
        return *hud.resultPanel;
    }
};

TEST_F(GameCompleteUIPanelTest, CollectingPaysTheRewardOnceThenRedrawsItUnpaid) {
    GameCompleteUIPanel& panel = OpenWonPanel(57);
    ASSERT_TRUE(Shown(*panel.collectButton)) << "no video is ready";
    EXPECT_FALSE(Shown(*panel.RvButtons));

    // The click itself draws the next reward, so the value is scripted before it. A draw of 9
    // gives 90, and the bounds checked below are those the panel passed.
    engine::Random::ScriptNext(9);
    panel.OnCollectButtonClick();
    EXPECT_EQ(PlayerData::Coins(), 168);
    EXPECT_EQ(hud.controller->coinTxt->text, "168");
    EXPECT_EQ(SoundManager::Instance->LastOtherSound(), 1);
    EXPECT_FALSE(Shown(*panel.X2Panel)) << "the reward part goes with the payment";
    EXPECT_TRUE(Shown(panel.Object()));
    EXPECT_EQ(panel.reward, 90);
    const auto& draw = engine::Random::RecentDraws().back();
    EXPECT_EQ(draw.a, 5);
    EXPECT_EQ(draw.b, 15);

    Seconds(2);
    EXPECT_EQ(PlayerData::Coins(), 168) << "the redrawn reward is not paid by itself";
}

TEST_F(GameCompleteUIPanelTest, CompletedVideoDoublesTheRewardAndPaysItHalfASecondLater) {
    primary->available.insert(kRewarded);
    GameCompleteUIPanel& panel = OpenWonPanel(57);
    primary->available.insert(kRewarded);  // the start step's request may have taken it: refill
    ASSERT_TRUE(Shown(*panel.RvButtons));
    EXPECT_FALSE(Shown(*panel.collectButton));

    panel.ButtonClick2X();
    ASSERT_EQ(primary->plays.size(), 1u);
    Frames(1);  // the video ends and the flag is cleared by the panel
    EXPECT_FALSE(AdManager::Instance()->canGiveReward());
    EXPECT_EQ(PlayerData::Coins(), 100);
    // These are 33 frames, just over the 30 of the half-second delay.
    Seconds(0.55);
    EXPECT_EQ(PlayerData::Coins(), 236);  // 100 + 2 x 68
    EXPECT_TRUE(panel.explosion->IsPlaying());
    EXPECT_FALSE(Shown(*panel.X2Panel));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GameCompleteUIPanelTest, SkippedVideoPaysNothingAndKeepsTheOffer) {
    primary->available.insert(kRewarded);
    GameCompleteUIPanel& panel = OpenWonPanel(57);
    primary->available.insert(kRewarded);
    // The network copies this setting when the video is shown, so it must change before the click.
    // A skipped video then raises only the finished event, without the reward event.
    primary->completeViews = false;
    panel.ButtonClick2X();
    Seconds(2);
    EXPECT_EQ(PlayerData::Coins(), 100);
    EXPECT_EQ(panel.reward, 68);
    EXPECT_TRUE(Shown(*panel.X2Panel));
}

TEST_F(GameCompleteUIPanelTest, DoubledRewardSticksAtTheCoinLimit) {
    GameCompleteUIPanel& panel = OpenWonPanel(57, kInt32Max - 10);
    // Doubling this reward would overflow by itself, and so would adding it to a balance 10 below
    // the limit. Setting the flag directly stands for a finished video, so no advert has to be
    // played.
    panel.reward = kInt32Max;
    AdManager::Instance()->CBC->canGiveReward = true;
    Seconds(0.6);
    EXPECT_EQ(PlayerData::Coins(), kInt32Max);
}

}  // namespace
}  // namespace run_test
