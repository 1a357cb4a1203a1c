// The secondary adapter's banner operations, which only scene bindings use, and its logs.
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using engine::LogType;
using engine::ads::BannerPosition;

// Calls the secondary adapter's banner and show methods directly and checks what it passes on to
// the simulated network, its flags and its logs. SetUp launches the scene and takes the adapter
// from the coordinator. A pending request or a loaded banner blocks another load, and a failure
// report clears the request. The fill a test scripts decides how a load ends.
class SecondaryAdapter : public AdsFixture {
  protected:
    void SetUp() override {
        Launch();
        backup = manager->backupCaller.Get();
        ASSERT_NE(backup, nullptr);
    }
    CoustomAdsScriptsByKX::backupAds* backup = nullptr;
};

TEST_F(SecondaryAdapter, ABannerLoadIsNotRepeatedWhileInFlightOrLoaded) {
    backup->LoadBanner();
    backup->LoadBanner();
    EXPECT_EQ(secondary->Recorded().bannerLoads, std::vector<std::string>{"Banner"});
    secondary->SetFill(AdFormat::Banner, Fill::Ready);
    // Cleared by hand so that only the check for a loaded banner is left to stop the next load.
    backup->isBannerRequested = false;
    backup->LoadBanner();  // loaded now
    EXPECT_EQ(secondary->Recorded().bannerLoads.size(), 1u);
}

TEST_F(SecondaryAdapter, AFailedBannerLoadIsLoggedAndCanBeLoadedAgain) {
    secondary->SetFill(AdFormat::Banner, Fill::Fail);
    backup->LoadBanner();
    // The failure is reported on the next frame, so right after the call the request still counts
    // as pending.
    EXPECT_TRUE(backup->isBannerRequested);
    Frames(1);
    EXPECT_FALSE(backup->isBannerRequested);
    EXPECT_TRUE(Logged("bannerLoadError Banner Banner failed to load: no fill"));
    backup->LoadBanner();
    EXPECT_EQ(secondary->Recorded().bannerLoads.size(), 2u);
}

TEST_F(SecondaryAdapter, ShowingABannerLogsItsStateAsErrors) {
    backup->ShowBanner(true);
    // The label and the value are joined without a space, and the text must match as it stands.
    EXPECT_TRUE(Logged("banner readyFalse", LogType::Error));
    EXPECT_TRUE(Logged("Baner showFalse", LogType::Error));
    EXPECT_TRUE(secondary->Recorded().bannerShows.empty());

    secondary->SetFill(AdFormat::Banner, Fill::Ready);
    backup->LoadBanner();
    // With the fill ready the load settles at once, so the banner can be shown in the same frame;
    // false asks for the bottom.
    backup->ShowBanner(false);
    EXPECT_TRUE(Logged("Baner showTrue", LogType::Error));
    EXPECT_FALSE(backup->isLastAdPositiontop);
    EXPECT_EQ(secondary->Script().Banner().position, BannerPosition::BottomCenter);
    EXPECT_TRUE(secondary->Script().Banner().visible);

    backup->destroyBanner();
    EXPECT_TRUE(Logged("Baner show dddd", LogType::Error));
    EXPECT_FALSE(secondary->Script().Banner().visible);
    // Destroying gives up the loaded banner as well as hiding it.
    EXPECT_FALSE(backup->isBackupBannerReady());
}

TEST_F(SecondaryAdapter, NothingIsShownWhenNothingIsReady) {
    backup->ShowBackupInterStitial();
    backup->ShowRewardedVideo();
    EXPECT_TRUE(secondary->Recorded().shows.empty());
    EXPECT_EQ(Shown(*secondary, AdFormat::Interstitial), 0);
}

TEST_F(SecondaryAdapter, ADestroyedAdapterIsNoLongerCalledBack) {
    secondary->SetFill(AdFormat::Rewarded, Fill::Ready);
    // Shown on the network directly, so the video is running when the adapter is destroyed and its
    // finish has no adapter left to reach.
    secondary->Show("rewardedVideo");
    engine.Destroy(*backup);
    Seconds(1);  // the finish comes after the adapter is gone
    EXPECT_EQ(Shown(*secondary, AdFormat::Rewarded), 1);
}

}  // namespace
}  // namespace ads_test
