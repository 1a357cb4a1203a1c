// The reward flags of both networks: set only by a video watched to the end of the rewarded
// placement, kept until the coordinator is told the reward was given.
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Runs the same reward tests against either network, then tests the two adapters' flags more
// directly. Which selects the network: SetUp gives it priority and fill, Net returns its
// simulation, and the tests play videos through the coordinator and read canGiveReward. That is
// true when an adapter's flag is set, and ReportRewardIsGiven clears both flags.
enum class Which { Primary, Secondary };

class RewardContract : public AdsFixture, public ::testing::WithParamInterface<Which> {
  protected:
    void SetUp() override {
        Launch();
        Frames(1);
        if (GetParam() == Which::Primary) {
            manager->ChangePriority(1);
            primary->SetFill(AdFormat::Rewarded, Fill::Ready);
            // The primary network has a video only after a load call; the secondary one is ready
            // from its fill alone.
            manager->LoadRewardedVideoAd();
        } else {
            manager->ChangePriority(0);
            secondary->SetFill(AdFormat::Rewarded, Fill::Ready);
        }
    }
    platform::simads::SimNetworkCore& Net() {
        if (GetParam() == Which::Primary) return *primary;
        return *secondary;
    }
};

TEST_P(RewardContract, ACompletedVideoRaisesTheFlagUntilTheRewardIsReported) {
    ASSERT_TRUE(manager->isRewardedVideoReady());
    manager->ShowRewardedVideoAd();
    EXPECT_EQ(Shown(Net(), AdFormat::Rewarded), 1);
    // The video ends between 0.3 and 0.7 s, so the first check falls during it and the second
    // after it.
    Seconds(0.3);
    EXPECT_FALSE(manager->canGiveReward());  // still playing
    Seconds(0.4);
    EXPECT_TRUE(manager->canGiveReward());
    Seconds(1);
    EXPECT_TRUE(manager->canGiveReward());  // nobody has taken it yet
    manager->ReportRewardIsGiven();
    EXPECT_FALSE(manager->canGiveReward());
    EXPECT_FALSE(manager->CBC->canGiveReward);
    EXPECT_FALSE(manager->backupCaller->canGiveBackupReward);
}

TEST_P(RewardContract, ASkippedVideoPaysNothing) {
    Net().Script().SetNextRewardedEnding(platform::simads::RewardedEnding::Skip);
    manager->ShowRewardedVideoAd();
    Seconds(1);
    EXPECT_EQ(Shown(Net(), AdFormat::Rewarded), 1);
    EXPECT_FALSE(manager->canGiveReward());
    // The scripted ending was for one video: the next one completes.
    if (GetParam() == Which::Primary) manager->LoadRewardedVideoAd();
    // The first showing used up the primary network's loaded video, so it was loaded again above;
    // the secondary network is ready again without a call.
    manager->ShowRewardedVideoAd();
    Seconds(1);
    EXPECT_TRUE(manager->canGiveReward());
}

TEST_P(RewardContract, AWindowSkipEndsTheVideoWithoutReward) {
    manager->ShowRewardedVideoAd();
    Frames(2);
    EXPECT_TRUE(Net().Script().Showing().has_value());
    EXPECT_TRUE(Net().Dismiss());
    // The wait runs past the point where the full video would have ended, so a reward that still
    // came after the dismissal would be seen.
    Seconds(1);
    EXPECT_FALSE(Net().Script().Showing().has_value());
    EXPECT_FALSE(manager->canGiveReward());
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, RewardContract,
                         ::testing::Values(Which::Primary, Which::Secondary), [](const auto& info) {
                             // The name becomes part of the test name, where GoogleTest accepts no
                             // spaces or punctuation.
                             return info.param == Which::Primary ? "Primary" : "Secondary";
                         });

class RewardFlags : public AdsFixture {
  protected:
    void SetUp() override {
        Launch();
        Frames(1);
    }
};

TEST_F(RewardFlags, ReportingClearsBothFlagsWhenOnlyOneWasSet) {
    manager->backupCaller->canGiveBackupReward = true;
    EXPECT_TRUE(manager->canGiveReward());
    manager->ReportRewardIsGiven();
    EXPECT_FALSE(manager->canGiveReward());
}

TEST_F(RewardFlags, OnlyTheRewardedPlacementSetsAFlag) {
    // Each step gets one thing wrong: first a rewarded event for another placement, then a
    // finished video on the default placement, then the right placement with a skipped or failed
    // result.
    primary->Events().rewarded.Raise(kInterstitial);
    manager->backupCaller->OnBackupAdsDidFinish(
        platform::simads::SimSecondaryNetwork::kDefaultPlacement,
        engine::ads::ShowResult::Finished);
    EXPECT_FALSE(manager->canGiveReward());
    for (const auto result : {engine::ads::ShowResult::Skipped, engine::ads::ShowResult::Failed}) {
        manager->backupCaller->OnBackupAdsDidFinish("rewardedVideo", result);
        EXPECT_FALSE(manager->canGiveReward());
    }
    // The counter-check: with the right placement the same event does set the flag, so the checks
    // above do not pass merely because events go unheard.
    primary->Events().rewarded.Raise(kRewarded);
    EXPECT_TRUE(manager->CBC->canGiveReward);
    EXPECT_TRUE(Logged(std::string("onAdRewardedEvent - Log: ") + kRewarded));
}

TEST_F(RewardFlags, NoVideoReadyTurnsIntoAPacedRequestAndSetsNoFlag) {
    EXPECT_FALSE(manager->isRewardedVideoReady());
    // Neither network has fill here, so the call plays nothing on either of them, even a second
    // later.
    manager->ShowRewardedVideoAd();
    Seconds(1);
    EXPECT_FALSE(manager->canGiveReward());
    EXPECT_TRUE(primary->Recorded().plays.empty());
    EXPECT_TRUE(secondary->Recorded().shows.empty());
}

}  // namespace
}  // namespace ads_test
