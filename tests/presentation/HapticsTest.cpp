/*
 * Plays the vibration patterns of one component on a simulated 60 Hz clock and checks when its
 * requests reach a recording vibrator. The constructor loads a scene with a holder object that
 * carries the component, so both pointers are set before a test body runs. A test then calls a
 * pattern, advances frames and compares Pulses(), which leaves out failed requests. Those times
 * are absolute game times, so a test that starts a pattern later adds its own start time.
 */
#include "game/presentation/vibration/Haptics.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/GameObject.h"
#include "tests/presentation/PresentationFixture.h"

namespace {
using presentation_test::PresentationFixture;
using ::testing::DoubleNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

class HapticsTest : public PresentationFixture {
  protected:
    HapticsTest() {
        Load("Screen", [this](engine::Engine& e) {
            holder = &e.CreateObject("Holder");
            haptics = &Haptics::FindOrAdd(*holder);
        });
    }
    // Pulse times, in seconds after the start of the test.
    void ExpectPulsesAt(const std::vector<double>& times) {
        // Pointwise also compares the lengths, so a missing or an extra pulse fails as well as a
        // late one.
        EXPECT_THAT(Pulses(), Pointwise(DoubleNear(1e-6), times));
    }
    engine::GameObject* holder = nullptr;
    Haptics* haptics = nullptr;
};

struct PatternCase {
    const char* name;
    std::function<void(Haptics&)> call;
    std::vector<double> pulses;
};

TEST_F(HapticsTest, EachPatternPulsesEveryFifthOfASecondAfterTheCall) {
    const std::vector<PatternCase> cases = {
        {"SelectionButton", [](Haptics& h) { h.SelectionButton(); }, {0.2}},
        {"FailureButton", [](Haptics& h) { h.FailureButton(); }, {0.2, 0.4}},
        {"SuccessButton", [](Haptics& h) { h.SuccessButton(); }, {0.2, 0.4, 0.6}},
        {"WarningButton", [](Haptics& h) { h.WarningButton(); }, {}},
        {"RigidButton", [](Haptics& h) { h.RigidButton(); }, {}},
        {"SoftButton", [](Haptics& h) { h.SoftButton(); }, {}},
        {"LightButton", [](Haptics& h) { h.LightButton(); }, {}},
        {"MediumButton", [](Haptics& h) { h.MediumButton(); }, {}},
        {"HeavyButton", [](Haptics& h) { h.HeavyButton(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = engine.GetTime().Now();
        // Requests pile up over the cases, so only those after this count belong to the current
        // pattern.
        const std::size_t before = Pulses().size();
        c.call(*haptics);
        // One second outlasts the longest pattern (0.6 s), so no pulse can spill into the next
        // case.
        Frames(60);
        const std::vector<double> all = Pulses();
        const std::vector<double> given(all.begin() + static_cast<long>(before), all.end());
        std::vector<double> expected;
        for (double t : c.pulses) expected.push_back(start + t);
        EXPECT_THAT(given, Pointwise(DoubleNear(1e-6), expected));
    }
}

TEST_F(HapticsTest, AWaitEndsOnTheFirstFrameAtOrAfterItsDueTime) {
    haptics->SelectionButton();
    // 11 frames are about 0.183 s, just short of the 0.2 s wait.
    Frames(11);
    EXPECT_THAT(Pulses(), IsEmpty());
    Frames(1);  // frame 12 at 60 Hz is exactly 0.2 s
    EXPECT_EQ(Pulses().size(), 1u);
}

TEST_F(HapticsTest, PatternsCalledInQuickSuccessionRunSideBySide) {
    haptics->FailureButton();
    // The second call comes at 0.1 s, so its pulses at 0.3 and 0.5 fall between and after those of
    // the first at 0.2 and 0.4.
    Frames(6);
    haptics->FailureButton();
    Frames(60);
    ExpectPulsesAt({0.2, 0.3, 0.4, 0.5});
}

TEST_F(HapticsTest, DeactivatingTheHolderDropsThePulsesStillWaiting) {
    haptics->SelectionButton();
    haptics->SuccessButton();
    // At 0.1 s both patterns still wait for their first pulse.
    Frames(6);
    holder->SetActive(false);
    Frames(60);
    // Showing the holder again must not revive the dropped waits.
    holder->SetActive(true);
    Frames(60);
    EXPECT_THAT(Pulses(), IsEmpty());
}

TEST_F(HapticsTest, ASceneLoadEndsThePatternOfTheOldScene) {
    haptics->SuccessButton();
    // No frame has run yet, so all three pulses are still due when the scene changes.
    Load("Next", [](engine::Engine& e) { e.CreateObject("Other"); });
    Frames(60);
    EXPECT_THAT(Pulses(), IsEmpty());
}

TEST_F(HapticsTest, VibrationsFollowThePlayersSwitchAtEachPulse) {
    engine.Prefs().SetInt("isHapticsOn", 1);  // inverted encoding: 1 is off
    haptics->SuccessButton();
    // Lets the silent pattern run out, so that none of its pulses can sound once the switch is
    // back on.
    Frames(60);
    EXPECT_THAT(Pulses(), IsEmpty());

    engine.Prefs().SetInt("isHapticsOn", 0);
    const double start = engine.GetTime().Now();
    haptics->SuccessButton();
    Frames(15);                               // first pulse given at 0.2 s
    engine.Prefs().SetInt("isHapticsOn", 5);  // any value but 0 reads as off
    Frames(60);
    ExpectPulsesAt({start + 0.2});
}

TEST_F(HapticsTest, AFailedRequestIsLoggedAndEndsOnlyItsOwnPattern) {
    vibrations->FailNext("vibrator unavailable");
    haptics->SuccessButton();
    // The second pattern starts at 0.1 s, so the failure armed above hits the first pattern's
    // request at 0.2 s and not the one due at 0.3 s.
    Frames(6);
    haptics->SelectionButton();
    Frames(60);
    EXPECT_TRUE(Logged("vibrator unavailable"));
    ExpectPulsesAt({0.3});  // the failed pattern gives nothing more; the other is untouched
}

// The headless vibrator keeps the latest requests in a ring: a long session is counted whole, and
// what is kept is the latest, oldest first.
TEST_F(HapticsTest, ALongSessionIsCountedWholeWithItsLatestRequestsKept) {
    constexpr std::size_t kMade = platform::RecordingVibrator::kKept + 44;
    std::vector<double> times;
    for (std::size_t i = 0; i < kMade; ++i) {
        times.push_back(engine.GetTime().Now());
        vibrations->Vibrate();
        Frames(1);
    }
    EXPECT_EQ(vibrations->Count(), kMade);
    // The 44 requests beyond the ring's capacity push out the 44 oldest, so their times go too.
    times.erase(times.begin(), times.begin() + 44);
    ExpectPulsesAt(times);
}

TEST_F(HapticsTest, WithoutAVibrationServiceThePatternLogsAndEnds) {
    engine.device.vibrator.reset();
    // The pointer would dangle once the service is destroyed. Pulses() reads through it and must
    // not be called in this test.
    vibrations = nullptr;
    haptics->SuccessButton();
    Frames(60);
    // One entry rather than three: the pattern stops at its first request instead of trying its
    // other two.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(HapticsTest, FindOrAddReusesTheHoldersOwnComponent) {
    EXPECT_EQ(&Haptics::FindOrAdd(*holder), haptics);
    engine::GameObject& other = engine.CreateObject("Other");
    Haptics& added = Haptics::FindOrAdd(other);
    EXPECT_NE(&added, haptics);
    EXPECT_EQ(other.Components().size(), 1u);
    EXPECT_EQ(holder->Components().size(), 1u);
}

}  // namespace
