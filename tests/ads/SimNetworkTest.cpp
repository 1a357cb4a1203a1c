// The simulated networks on their own: latency, fill and failure, events on the frame loop, and
// the ad on screen that a window draws and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/simads/SimAds.h"

namespace ads_test {
namespace {

using platform::simads::AdFormat;
using platform::simads::Fill;

// Ticks an engine by hand at 60 frames a second to check the simulated networks without the game's
// adapters. The constructor installs both with loads of 0.5 s and ads that stay until dismissed,
// and records each playable-state report of the primary network with the frame it came on. The
// tests script a fill, load or show an ad and count frames, 30 of them making up one load.
class SimNetworks : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;
    SimNetworks() {
        platform::simads::SimTimings timings;
        timings.loadSeconds = 0.5;
        timings.closesItself = false;
        const auto ads = platform::simads::InstallSimulatedAds(engine, timings);
        primary = &ads.primary;
        secondary = &ads.secondary;
        // Placement "I" is given no format and follows the interstitial fill; "R" has to be named
        // as rewarded to follow its own.
        primary->Script().SetPlacementFormat("R", AdFormat::Rewarded);
        primary->Events().playableStateChanged.Register(
            engine::Callback<const std::string&, bool>::Lambda(
                [this](const std::string& p, bool ok) {
                    events.push_back(p + (ok ? " playable" : " failed") + " @" +
                                     std::to_string(engine.GetTime().FrameCount()));
                }));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }

    engine::Engine engine;
    platform::simads::SimPrimaryNetwork* primary = nullptr;
    platform::simads::SimSecondaryNetwork* secondary = nullptr;
    std::vector<std::string> events;
};

TEST_F(SimNetworks, ALoadSettlesAfterTheLatencyOnTheFrameLoop) {
    primary->SetFill(AdFormat::Interstitial, Fill::Ready);
    primary->SetFill(AdFormat::Rewarded, Fill::Fail);
    primary->LoadAdvert("I");
    primary->LoadAdvert("R");
    EXPECT_TRUE(events.empty());
    // 29 frames are about 0.483 s, just short of the latency; the next frame reaches 0.5 s and
    // settles both loads, in the order they were made.
    Frames(29);
    EXPECT_FALSE(primary->IsAdvertAvailable("I"));
    Frames(1);
    EXPECT_TRUE(primary->IsAdvertAvailable("I"));
    EXPECT_FALSE(primary->IsAdvertAvailable("R"));
    EXPECT_EQ(events, (std::vector<std::string>{"I playable @30", "R failed @30"}));
}

TEST_F(SimNetworks, LoadsWithoutFillWaitUntilTheScriptChanges) {
    primary->LoadAdvert("I");
    Frames(120);
    EXPECT_TRUE(events.empty());
    primary->SetFill(AdFormat::Interstitial, Fill::Fail);
    // The latency starts anew when the fill changes: the load has waited 120 frames, and its
    // failure comes 30 frames later, on frame 150.
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"I failed @150"}));
}

TEST_F(SimNetworks, AnInterstitialClosesOnlyAfterItsCountdown) {
    primary->MakeAvailable("I");
    primary->PlayAdvert("I");
    // Playing uses up the loaded ad, so another play would need a new load.
    EXPECT_FALSE(primary->IsAdvertAvailable("I"));
    ASSERT_TRUE(primary->Script().Showing().has_value());
    // Dismiss is refused while the countdown runs; 180 frames, or 3 s, later it is accepted.
    EXPECT_FALSE(primary->Dismiss());
    Frames(180);
    EXPECT_TRUE(primary->Script().Showing().has_value());  // a window waits for the click
    EXPECT_TRUE(primary->Dismiss());
    EXPECT_FALSE(primary->Script().Showing().has_value());
    EXPECT_EQ(primary->Script().Shown(AdFormat::Interstitial), 1);
}

TEST_F(SimNetworks, TheSecondaryNetworkIsReadyOnlyOnceInitialisedAndNotWhileShowing) {
    secondary->SetFill(AdFormat::Interstitial, Fill::Ready);
    EXPECT_FALSE(secondary->IsReady());
    secondary->Initialize("id", false);
    EXPECT_TRUE(secondary->IsReady());
    // Only the interstitial format has fill, so the rewarded placement stays unready although the
    // network is initialised.
    EXPECT_FALSE(secondary->IsReady("rewardedVideo"));
    secondary->Show();
    EXPECT_FALSE(secondary->IsReady());
    EXPECT_FALSE(secondary->Dismiss());
    Frames(200);
    EXPECT_TRUE(secondary->Dismiss());
    // Closing the ad is enough to make the network ready again; no load call is needed.
    EXPECT_TRUE(secondary->IsReady());
}

}  // namespace
}  // namespace ads_test
