// Paced interstitials, the network order, and what frequency 0 switches off.
#include <set>

#include "game/ads/InterstitialGuard.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Drives the manager's interstitial requests on simulated time. The helpers turn a run of requests
// into the set of those that showed, so a test can state a whole pacing pattern in one line.
class AdPacing : public AdsFixture {
  protected:
    // A player past the first levels, so that only the pacing decides.
    void SetUp() override {
        Launch();
        // The lowest value at which the guard lets a paced interstitial through; with one level
        // less every request here would be refused.
        engine.Prefs().SetInt("Level", InterstitialGuard::kNewcomerLevels);
    }

    // One paced request; `ready` makes the primary interstitial playable first. True when it
    // showed. Requests are a minute of play apart, as far apart as the guard asks.
    bool Paced(bool ready) {
        if (ready) primary->MakeAvailable(kInterstitial);
        // The network's count of shows runs on through the whole test, so only the difference
        // tells about this request.
        const int before = Shown(*primary, AdFormat::Interstitial);
        manager->ShowInterstitialAd();
        // The quarter second beyond the gap keeps the guard from refusing the next request, which
        // leaves the frequency count to decide.
        Seconds(InterstitialGuard::kMinimumGap + 0.25);
        return Shown(*primary, AdFormat::Interstitial) > before;
    }
    // The request numbers from 1 to `requests` that showed an interstitial.
    std::set<int> ShowingRequests(int requests, const std::set<int>& readyFrom) {
        std::set<int> showed;
        bool ready = false;
        for (int i = 1; i <= requests; ++i) {
            // Readiness sticks: {5} means that nothing can play in requests 1 to 4 and that an ad
            // is ready before the fifth and each later one.
            ready = ready || readyFrom.contains(i);
            if (Paced(ready)) showed.insert(i);
        }
        return showed;
    }
};

TEST_F(AdPacing, FrequencyThreeShowsEveryThirdRequestWhenAdsAreReady) {
    Settings(R"({"frequency": 3, "isChartBoostFirst": 1})");
    EXPECT_EQ(ShowingRequests(9, {1}), (std::set<int>{3, 6, 9}));
    // The ninth request showed, and a show puts the count back to 0.
    EXPECT_EQ(manager->fCount, 0);
}

TEST_F(AdPacing, AnOverdueRequestKeepsTryingAndOnlyAShownAdRestartsTheCount) {
    Settings(R"({"frequency": 3, "isChartBoostFirst": 1})");
    // The third request is due but has nothing to play, and so has the fourth. The fifth shows and
    // restarts the count, so 6 and 7 count one and two and the eighth is due again.
    EXPECT_EQ(ShowingRequests(8, {5}), (std::set<int>{5, 8}));
}

TEST_F(AdPacing, FrequencyOneTriesOnEveryRequest) {
    Settings(R"({"frequency": 1, "isChartBoostFirst": 1})");
    EXPECT_EQ(ShowingRequests(3, {1}), (std::set<int>{1, 2, 3}));
}

TEST_F(AdPacing, FrequencyZeroSwitchesOffPacedLoadsAndBannersButNotVideosOrMustShows) {
    Settings(R"({"frequency": 0, "isChartBoostFirst": 1})");
    primary->SetFill(AdFormat::Interstitial, Fill::Ready);
    primary->SetFill(AdFormat::Banner, Fill::Ready);
    // A count of 2 tells an untouched counter from one that was reset to 0 or raised to 3.
    manager->fCount = 2;
    manager->LoadInterstitialAd();
    manager->ShowBannerAdTop();
    manager->ShowBannerAdBottom();
    // An ad is ready here, so only the frequency can be what holds it back.
    EXPECT_FALSE(Paced(true));
    EXPECT_EQ(manager->fCount, 2);
    EXPECT_TRUE(primary->Recorded().loads.empty());
    EXPECT_TRUE(primary->Recorded().bannerLoads.empty());

    // The argument makes this a must-show: it plays at frequency 0 and leaves the paced count
    // alone.
    manager->ShowInterstitialAd(true);
    EXPECT_EQ(Shown(*primary, AdFormat::Interstitial), 1);
    EXPECT_EQ(manager->fCount, 2);
    primary->MakeAvailable(kRewarded);
    Seconds(0.25);
    manager->ShowRewardedVideoAd();
    EXPECT_EQ(Shown(*primary, AdFormat::Rewarded), 1);
}

TEST_F(AdPacing, BeforeAnyDocumentNothingPacedHappensAndEachReadFetchesAgain) {
    // Launching has already fetched, so the fetches are counted from here.
    const int atStart = Fetches();
    EXPECT_FALSE(Paced(true));
    // A paced request reads the frequency once and stops at 0.
    EXPECT_EQ(Fetches(), atStart + 1);
    EXPECT_EQ(manager->fCount, 0);
}

TEST_F(AdPacing, TheNetworkInSlotZeroIsTriedFirst) {
    struct Case {
        std::int32_t chartBoostFirst;
        bool primaryShows;
    };
    // Only 1 puts the primary network first; 2 and -1 act like 0.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.chartBoostFirst);
        manager->ChangePriority(c.chartBoostFirst);
        primary->MakeAvailable(kInterstitial);
        // Both networks can show, so the order of the slots alone decides which one does.
        secondary->SetFill(AdFormat::Interstitial, Fill::Ready);
        const int primaryBefore = Shown(*primary, AdFormat::Interstitial);
        const int secondaryBefore = Shown(*secondary, AdFormat::Interstitial);
        EXPECT_TRUE(manager->checkAndShowAd());
        EXPECT_EQ(Shown(*primary, AdFormat::Interstitial) - primaryBefore, c.primaryShows ? 1 : 0);
        EXPECT_EQ(Shown(*secondary, AdFormat::Interstitial) - secondaryBefore,
                  c.primaryShows ? 0 : 1);
        Seconds(0.25);
    }
}

TEST_F(AdPacing, SwitchExchangesTheSlotsAndTheOtherNetworkServesWhenTheFirstHasNothing) {
    manager->ChangePriority(1);
    manager->Switch();
    EXPECT_EQ(manager->priority[0], Sequence::Backup);
    EXPECT_EQ(manager->priority[1], Sequence::ChartBoost);
    // After the switch the primary network sits in slot 1, so the walk has to pass the empty slot
    // 0 to reach it.
    primary->MakeAvailable(kInterstitial);  // the secondary network has no fill
    EXPECT_TRUE(manager->checkAndShowAd());
    EXPECT_EQ(Shown(*primary, AdFormat::Interstitial), 1);
}

TEST_F(AdPacing, ADocumentPutsTheNetworkItNamesFirst) {
    // A document that does not name a network puts the secondary one first.
    Settings(R"({"frequency": 2})");
    EXPECT_EQ(manager->priority[0], Sequence::Backup);
    Settings(R"({"frequency": 2, "isChartBoostFirst": 1})");
    EXPECT_EQ(manager->priority[0], Sequence::ChartBoost);
}

TEST_F(AdPacing, ARewardedRequestWithNoVideoIsOnePacedInterstitialRequest) {
    Settings(R"({"frequency": 2, "isChartBoostFirst": 1})");
    // No video is ready, so the call falls through to a paced interstitial request and raises the
    // count to 1. The second call reaches the frequency of 2, shows the interstitial and resets
    // the count.
    manager->ShowRewardedVideoAd();
    EXPECT_EQ(manager->fCount, 1);
    primary->MakeAvailable(kInterstitial);
    manager->ShowRewardedVideoAd();
    EXPECT_EQ(Shown(*primary, AdFormat::Interstitial), 1);
    EXPECT_EQ(manager->fCount, 0);
    Seconds(0.5);
    // An interstitial shown in place of the video earns no reward.
    EXPECT_FALSE(manager->canGiveReward());
}

TEST_F(AdPacing, NoneForANewcomerAndNeverTwoWithinAMinute) {
    Settings(R"({"frequency": 1, "isChartBoostFirst": 1})");
    primary->MakeAvailable(kInterstitial);
    const auto request = [&] {
        const int before = Shown(*primary, AdFormat::Interstitial);
        manager->ShowInterstitialAd();
        Seconds(0.25);
        // Loads the next ad at once, so that a later refusal comes from the guard and not from an
        // empty network.
        primary->MakeAvailable(kInterstitial);
        return Shown(*primary, AdFormat::Interstitial) > before;
    };
    for (std::int32_t completed = 0; completed < InterstitialGuard::kNewcomerLevels; ++completed) {
        engine.Prefs().SetInt("Level", completed);
        EXPECT_FALSE(request()) << completed << " levels completed";
    }
    engine.Prefs().SetInt("Level", InterstitialGuard::kNewcomerLevels);
    EXPECT_TRUE(request()) << "due since the newcomer's levels, shown once they are done";
    EXPECT_FALSE(request()) << "a quarter of a second after the last one";
    // Each request takes a quarter second itself, so the next one comes half a second before the
    // gap is over. The one after it comes 0.75 seconds past the gap and shows.
    Seconds(InterstitialGuard::kMinimumGap - 1);
    EXPECT_FALSE(request()) << "within the minute";
    Seconds(1);
    EXPECT_TRUE(request()) << "a minute after the last one";
}

TEST_F(AdPacing, AnErrorInTheWalkIsLoggedAndCountsAsNotShown) {
    Settings(R"({"frequency": 1, "isChartBoostFirst": 1})");
    // The manager still refers to the destroyed object, so the walk over the networks runs into a
    // null reference.
    engine.Destroy(*manager->CBC);
    Frames(1);
    manager->ShowInterstitialAd();
    // The request was counted, but without a show nothing reset the count to 0.
    EXPECT_EQ(manager->fCount, 1);
    const bool logged = std::any_of(log.begin(), log.end(), [](const auto& m) {
        // The prefix is matched letter for letter, odd spelling included, so a change to the
        // logged text must be made here too.
        return m.text.starts_with("ShowInterstial _NullReferenceError");
    });
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace ads_test
