// The coordinator as a scene singleton, and its connectivity probe.
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

// Drives scene loads and scripted web answers and checks which AdManager Instance yields and what
// the probe leaves in isInternetWorking. Survives looks for the manager's object among the
// survivor scene's roots, and Probes counts the requests made to kProbeUrl, answered or not. Tests
// that read manager call Launch first.
class CoordinatorLifecycle : public AdsFixture {
  protected:
    [[nodiscard]] bool Survives(const AdManager& m) {
        for (const auto& root : engine.SurvivorScene().Roots())
            if (root.get() == &m.Object()) return true;
        return false;
    }
    [[nodiscard]] int Probes() const {
        const auto& made = web->Requests();
        return static_cast<int>(std::count_if(made.begin(), made.end(),
                                              [](const auto& r) { return r.url == kProbeUrl; }));
    }
};

TEST_F(CoordinatorLifecycle, EnablingCopiesTheGameIdAndFindsTheCompanions) {
    Launch();
    EXPECT_EQ(manager->backupId, "4012687");
    EXPECT_TRUE(manager->CBC.IsAlive());
    EXPECT_TRUE(manager->backupCaller.IsAlive());
    EXPECT_TRUE(manager->fd.IsAlive());
    EXPECT_EQ(secondary->Recorded().initialized, std::vector<std::string>{"4012687"});
    EXPECT_EQ(secondary->Recorded().testModes, std::vector{false});
}

TEST_F(CoordinatorLifecycle, TheSecondAccessMakesItSurviveAndALaterCopyIsDestroyed) {
    engine.Scenes().Add("Other", scenes::BuildAdManager);
    // This scene holds one plain object and no AdManager, so after loading it Instance can only
    // yield the survivor.
    engine.Scenes().Add("Empty", [](engine::Engine& e) { e.CreateObject("Nothing"); });
    Launch();
    // The two adapters' first frames were the first two accesses.
    EXPECT_TRUE(Survives(*manager));

    engine.LoadScene("Other");
    Frames(1);  // the newcomer's adapters access Instance on their first frame
    Frames(1);
    EXPECT_EQ(AdManager::Instance().Get(), manager);
    EXPECT_EQ(engine.FindObjectsOfType<AdManager>().size(), 1u);

    engine.LoadScene("Empty");
    Frames(2);
    EXPECT_EQ(AdManager::Instance().Get(), manager);
    EXPECT_EQ(manager->fCount, 0);
}

TEST_F(CoordinatorLifecycle, NoCoordinatorReadsAsANullReference) {
    engine.Scenes().Add("Empty", [](engine::Engine& e) { e.CreateObject("Nothing"); });
    engine.LoadSceneNow("Empty");
    EXPECT_FALSE(AdManager::Instance().IsAlive());
    // The arrow on a dead reference throws NullReferenceError, so a caller that skips IsAlive gets
    // an exception and not a crash.
    EXPECT_THROW(AdManager::Instance()->ShowInterstitialAd(), engine::NullReferenceError);
}

TEST_F(CoordinatorLifecycle, TheProbeRepeatsEverySecondAndReportsTheLastOutcome) {
    Launch();
    EXPECT_EQ(Probes(), 1);
    web->SetText(kProbeUrl, "<html>ok</html>");
    web->Deliver();
    Frames(1);
    EXPECT_TRUE(manager->isInternetWorking);
    // The extra 0.05 s carries the wait past the one-second repeat, so the count goes from 1 to
    // exactly 2.
    Seconds(1.05);
    EXPECT_EQ(Probes(), 2);

    web->SetFailure(kProbeUrl, "Could not resolve host: probe.example");
    web->Deliver();
    Frames(1);
    EXPECT_FALSE(manager->isInternetWorking);
    // This answer arrives with a body, but its status is 503, so it must leave the flag false just
    // as the failed lookup did.
    web->SetText(kProbeUrl, "gone", 503);
    Seconds(1.05);
    web->Deliver();
    Frames(1);
    EXPECT_FALSE(manager->isInternetWorking);
    // One probe at launch and one for each of the two waits.
    EXPECT_EQ(Probes(), 3);
}

}  // namespace
}  // namespace ads_test
