// The primary adapter: its start-up, its placements, its banner loop and its seven event logs.
#include "game/playerdata/Settings.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using engine::ads::BannerPosition;

// Starts the app with sound off and picks up the adapter that the coordinator holds. The tests
// then either call the adapter directly or raise events on the simulated network, and judge the
// result by the network's recorded calls, its script state and the captured log.
class PrimaryAdapter : public AdsFixture {
  protected:
    // Sound is switched off before Launch because the adapter logs the sound state during
    // start-up, and the first test expects "False" there.
    void SetUp() override {
        primary->SetSoundEnabled(false);
        Launch();
        Frames(1);
        cbc = manager->CBC.Get();
        ASSERT_NE(cbc, nullptr);
    }
    // Borrowed from the coordinator and not owned here; null until SetUp has run.
    PrimaryAdsCaller* cbc = nullptr;
};

TEST_F(PrimaryAdapter, StartsTheNetworkWithTheCoordinatorsTrimmedIds) {
    // The configuration holds this id as "  app-1234 \n", so equality proves that the surrounding
    // blanks and the newline were removed.
    EXPECT_EQ(cbc->appID, "app-1234");
    EXPECT_EQ(cbc->InterstitialPId, kInterstitial);
    EXPECT_EQ(cbc->RVPId, kRewarded);
    EXPECT_EQ(cbc->BannerPId, kBanner);
    const auto& calls = primary->Recorded();
    EXPECT_EQ(calls.consents, std::vector{engine::ads::PrivacyConsent::Denied});  // none given
    EXPECT_EQ(calls.hardwareIdOptOuts, std::vector{false});
    EXPECT_EQ(calls.initialized, std::vector<std::string>{"app-1234"});
    EXPECT_TRUE(Logged("Is sound enabled:False"));
    EXPECT_TRUE(Logged("SDK initialized"));
    // Nothing is loaded at start.
    EXPECT_TRUE(calls.loads.empty());
    EXPECT_TRUE(calls.bannerLoads.empty());
}

// The network is told what the player answered, not a blanket yes; only a stored 1 is a yes.
TEST_F(AdsFixture, PrimaryAdapterReportsTheStoredConsentAnswer) {
    using engine::ads::PrivacyConsent;
    // Has to be stored before Launch, since start-up itself reports the consent; comparing the
    // whole list afterwards also proves it was reported exactly once.
    engine.Prefs().SetInt("CCPA", 1);  // agreed on an earlier launch
    Launch();
    Frames(1);
    EXPECT_EQ(primary->Recorded().consents, std::vector{PrivacyConsent::Accepted});
    PrimaryAdsCaller& cbc = *manager->CBC;
    // The newest report so far is Accepted, so the 0 case passes only if a new Denied is appended.
    // The 2 shows that a non-zero answer is not enough, and the closing 1 has to turn the report
    // back to Accepted.
    for (const auto& [stored, told] :
         {std::pair{0, PrivacyConsent::Denied}, std::pair{2, PrivacyConsent::Denied},
          std::pair{1, PrivacyConsent::Accepted}}) {
        engine.Prefs().SetInt("CCPA", stored);
        cbc.ReportPrivacyConsent();
        EXPECT_EQ(primary->Recorded().consents.back(), told) << stored;
    }
}

// The events are raised by hand with no ad playing, and P1 is none of the configured placements. A
// count of exactly one catches a handler registered twice as well as a missing one.
TEST_F(PrimaryAdapter, EveryEventIsLoggedWithItsText) {
    auto& events = primary->Events();
    events.adStarted.Raise("P1");
    events.adFinished.Raise("P1", true, false);
    events.playableStateChanged.Raise("P1", true);
    events.clicked.Raise("P1");
    events.rewarded.Raise("P1");
    events.adEnded.Raise("P1");
    for (const char* text : {
             "Ad P1 is starting!  Pause your game  animation or sound here.",
             "Ad finished - placementID P1, was call to action clicked:True, is completed "
             "view:False",
             "Ad's playable state has been changed! placementID P1. Now: True",
             "onClick - Log: P1",
             "onAdRewardedEvent - Log: P1",
             "onAdEnd - Log: P1",
         })
        EXPECT_EQ(Count(text), 1) << text;
    // The flag is still false after this sequence, although it included a rewarded event.
    EXPECT_FALSE(cbc->canGiveReward);
}

TEST_F(PrimaryAdapter, OnlyTheBannerPlacementsReportClearsTheBannerRequest) {
    // Set by hand, because no banner request has been made in this test.
    cbc->BannnerRequested = true;
    primary->Events().playableStateChanged.Raise(kInterstitial, false);
    EXPECT_TRUE(cbc->BannnerRequested);
    primary->Events().playableStateChanged.Raise(kBanner, true);
    EXPECT_FALSE(cbc->BannnerRequested);
}

TEST_F(PrimaryAdapter, LoadsOnlyWhatIsNotAvailableAndShowsOnlyWhatIs) {
    cbc->ShowInterstitial();
    cbc->ShowRewardedVideo();
    EXPECT_TRUE(primary->Recorded().plays.empty());
    primary->MakeAvailable(kInterstitial);
    primary->MakeAvailable(kRewarded);
    cbc->RequestInterstitial();
    cbc->RequestRewardedVideo();
    EXPECT_TRUE(primary->Recorded().loads.empty());
    // Only the interstitial is shown, so the exact list also proves that the two early Show calls
    // left nothing queued.
    cbc->ShowInterstitial();
    EXPECT_EQ(primary->Recorded().plays, std::vector<std::string>{kInterstitial});
}

TEST_F(PrimaryAdapter, ALoadWaitingForFillIsPlayableOnceTheNetworkFills) {
    // No fill has been set, so the load stays unanswered through the whole second.
    cbc->RequestInterstitial();
    Seconds(1);
    EXPECT_FALSE(cbc->IsInterstitialReady());
    primary->SetFill(AdFormat::Interstitial, Fill::Ready);
    // Readiness is true as soon as the fill changes, before any frame runs; the log line is looked
    // for only after a frame.
    EXPECT_TRUE(cbc->IsInterstitialReady());
    Frames(1);
    EXPECT_TRUE(Logged(std::string("Ad's playable state has been changed! placementID ") +
                       kInterstitial + ". Now: True"));
}

TEST_F(PrimaryAdapter, OfflineTheBannerLoopAsksAgainAfterEveryFailureUntilABannerLoads) {
    primary->SetFill(AdFormat::Banner, Fill::Fail);
    cbc->RequestShowBanner();
    EXPECT_TRUE(cbc->isRequestRunning);
    // 3.5 seconds is 210 frames and ends midway between the queries at 3 s and 4 s, so a frame
    // more or less cannot change the count of four.
    Seconds(3.5);
    // One query at the start and one per second; a new load after each failure report.
    EXPECT_EQ(Count("isBannerLoaded False"), 4);
    EXPECT_EQ(primary->Recorded().bannerLoads.size(), 4u);
    EXPECT_EQ(Shown(*primary, AdFormat::Banner), 0);

    primary->SetFill(AdFormat::Banner, Fill::Ready);
    // Runs on to 5.5 s, which takes in the queries at 4 s and 5 s.
    Seconds(2);
    EXPECT_EQ(Shown(*primary, AdFormat::Banner), 1);
    EXPECT_FALSE(cbc->isRequestRunning);
    EXPECT_TRUE(Logged("Called_Show"));
    EXPECT_TRUE(Logged("isBannerLoaded True"));
}

// With no fill set the network reports neither success nor failure. Without a failure report the
// loop keeps its first load, hence one load here against four in the offline test.
TEST_F(PrimaryAdapter, ABannerWithNoFillIsQueriedEverySecondButNotReloaded) {
    cbc->RequestShowBanner();
    Seconds(3.5);
    EXPECT_EQ(Count("isBannerLoaded False"), 4);
    EXPECT_EQ(primary->Recorded().bannerLoads.size(), 1u);
}

TEST_F(PrimaryAdapter, ABottomRequestDuringATopLoopIsIgnored) {
    cbc->RequestShowBanner();
    cbc->LoadandShowBannerBottom();
    // Filled only after both requests were made, so the banner's position shows which of them the
    // loop served.
    primary->SetFill(AdFormat::Banner, Fill::Ready);
    Seconds(1.5);
    EXPECT_EQ(Shown(*primary, AdFormat::Banner), 1);
    EXPECT_EQ(primary->Script().Banner().position, BannerPosition::TopCenter);
    EXPECT_EQ(primary->Recorded().bannerLoads.size(), 1u);
}

// A screen that closes the banner keeps it away while it shows: a load still under way when it
// closes does not bring the banner back; the next request does.
TEST_F(PrimaryAdapter, ACloseStopsALoopThatIsStillLoadingUntilTheNextRequest) {
    // Keeps the load pending for half a second, so that the close below arrives while it is still
    // under way.
    primary->Timings().loadSeconds = 0.5;
    primary->SetFill(AdFormat::Banner, Fill::Ready);
    cbc->LoadandShowBannerBottom();
    cbc->CloseBanner();
    // Outlasts both the half-second load and the loop's query at one second, the points where the
    // banner could have come back.
    Seconds(1.5);
    EXPECT_FALSE(primary->Script().Banner().visible);
    cbc->LoadandShowBannerBottom();
    Seconds(1.5);
    EXPECT_TRUE(primary->Script().Banner().visible);
    EXPECT_EQ(primary->Script().Banner().position, BannerPosition::BottomCenter);
}

TEST_F(PrimaryAdapter, TheCoordinatorsBannerRequestsGoThroughThePrimaryNetwork) {
    // This is the fixture's method, which hides the global Settings; the consent call below
    // therefore needs its leading colons.
    Settings(R"({"frequency": 3})");
    ::Settings::isCCPA_GDPR(true);  // consent answered: banners may show
    primary->SetFill(AdFormat::Banner, Fill::Ready);
    manager->ShowBannerAdTop();
    Frames(1);
    EXPECT_TRUE(primary->Script().Banner().visible);
    manager->DestroyBanner();
    EXPECT_FALSE(primary->Script().Banner().visible);
    EXPECT_EQ(primary->Recorded().bannerCloses, std::vector<std::string>{kBanner});
    EXPECT_TRUE(secondary->Recorded().bannerLoads.empty());
}

TEST_F(PrimaryAdapter, ADestroyedAdapterHearsNoMoreEvents) {
    engine.Destroy(*cbc);
    Frames(1);
    // Taken after the frame that completes the destruction, so lines logged by the teardown are
    // not counted. A handler still registered would add "onAdEnd - Log: P1".
    const std::size_t logged = log.size();
    primary->Events().adEnded.Raise("P1");
    EXPECT_EQ(log.size(), logged);
}

}  // namespace
}  // namespace ads_test
