/*
 * Drives the runner with a simulated finger and checks the forward steps, the sideways steering,
 * the camera and the notices sent to listeners. Walking is a chain of steps, each shortening
 * speedBounceInSeconds when it begins, and the helpers use that field to find step boundaries.
 * Steering and notices happen in each update, independent of those boundaries, so a change of
 * input shows at different times in different places. Tests load a level, hold or release the
 * finger and advance frames.
 */
#include "game/run/PlayerController.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/run/RunnerFixture.h"

namespace {

using run_test::kPoorSpeed;
using run_test::RunnerFixture;
using ::testing::ElementsAre;
using ::testing::Pair;

using Notice = std::pair<bool, float>;

class PlayerControllerTest : public RunnerFixture {
  protected:
    // Records each notice in order. The callback captures this fixture, so it is deregistered in
    // the destructor before the vector goes away.
    PlayerControllerTest()
        : listener_(PlayerController::PressedSpeedCallback::Lambda(
              [this](bool pressed, float speed) { notices.emplace_back(pressed, speed); })) {
        PlayerController::RegisterOnPressedChange(listener_);
    }
    ~PlayerControllerTest() override { PlayerController::DeRegisterOnPressedChange(listener_); }

    // Runs until the next step begins (the half-duration shrinks at each); returns the frames.
    int UntilNextStep() {
        const float half = controller->speedBounceInSeconds;
        int frames = 0;
        // Exact comparison works because the value changes just when a step begins. From the
        // seventy-fifth step on it stays the same, so this would run to the 1000-frame limit;
        // UntilWalked serves there.
        while (controller->speedBounceInSeconds == half && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // Runs until the root has gone `distance` further; returns the frames.
    int UntilWalked(float distance) {
        const float end = RootPosition().z + distance;
        int frames = 0;
        // The frame limit keeps a runner that never moves from hanging the test; the checks after
        // the call then fail instead.
        while (RootPosition().z < end && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    std::vector<Notice> notices;

  private:
    PlayerController::PressedSpeedCallback listener_;
};

TEST_F(PlayerControllerTest, CreationSetsTheTimeStepsAndTheTweenLibrary) {
    LoadLevel();
    // One sixtieth of a second, and five sixtieths as the longest frame.
    EXPECT_FLOAT_EQ(engine.GetTime().FixedDeltaTime(), 0.016666668f);
    EXPECT_FLOAT_EQ(engine.GetTime().MaxDeltaTime(), 0.083333336f);
    EXPECT_TRUE(engine.Tweens().IsInitialised());
}

TEST_F(PlayerControllerTest, NothingMovesUntilTheRunIsOnAndTheFingerPresses) {
    GameManager::isControllerOn = false;
    LoadLevel();
    Hold();
    Frames(30);
    // The half-duration is still at its starting value, which shows that no step has begun.
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.3f) << "pressed while the run is held";
    Release();
    GameManager::isControllerOn = true;
    Frames(30);
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.3f) << "run on, no finger";
    EXPECT_TRUE(notices.empty());
    Hold();
    Frames(1);
    // The first step takes 0.002 off the starting 0.3.
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.298f);
}

// Held from the first frame: the first step covers nothing (no speed yet), the next ones the
// tier's distance; listeners hear "released" first because the last announced state starts true.
TEST_F(PlayerControllerTest, FingerHeldFromTheFirstFrame) {
    LoadLevel();
    Hold();
    Frames(1);
    EXPECT_THAT(notices, ElementsAre(Pair(false, 0.0f)));
    Frames(1);
    EXPECT_THAT(notices, ElementsAre(Pair(false, 0.0f), Pair(true, kPoorSpeed)));

    std::vector<float> stepStarts;  // root z at the start of each step
    // The first boundary found is the start of the second step, still at 0 because the first
    // covered nothing. The next two each lie one tier distance further.
    for (int step = 0; step < 3; ++step) {
        UntilNextStep();
        stepStarts.push_back(RootPosition().z);
    }
    EXPECT_THAT(stepStarts, ElementsAre(0.0f, kPoorSpeed, 2 * kPoorSpeed));
    // Notices go out on a change, so three more steps at the same speed add none.
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(PlayerControllerTest, EachStepIsQuickerUntilTheSeventyFifth) {
    LoadLevel();
    Hold();
    Frames(1);
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.298f);
    // A step lasts twice the half-duration: 2 * 0.298 = 0.596 s, give or take one frame.
    EXPECT_NEAR(UntilNextStep() * kFrame, 0.596, kFrame);
    // From the second step on each step covers the tier's distance, which marks its end.
    for (int step = 2; step <= 80; ++step) {
        SCOPED_TRACE(step);
        // Step 2 has 0.296 and step 74 has 0.152; from step 75 on the value stays at 0.15.
        const float expectedHalf = step < 75 ? 0.3f - 0.002f * static_cast<float>(step) : 0.15f;
        EXPECT_NEAR(controller->speedBounceInSeconds, expectedHalf, 1e-5);
        if (step >= 75) {
            // Compared exactly, because the final value must be the constant itself and not the
            // rounded remainder of many subtractions.
            EXPECT_EQ(controller->speedBounceInSeconds, 0.15f);
        }
        const double lasted = UntilWalked(kPoorSpeed) * kFrame;
        // A step ends on the first frame at or after its duration.
        EXPECT_GE(lasted, 2 * expectedHalf - 1e-5);
        // Frames are discrete, so a step can overrun by up to one frame but cannot end early.
        EXPECT_LT(lasted, 2 * expectedHalf + kFrame + 1e-5);
    }
}

TEST_F(PlayerControllerTest, LiftingTheFingerStopsSteeringButNotTheWalk) {
    LoadLevel();
    Hold(0.6f);
    Frames(1);
    UntilNextStep();
    Frames(10);
    Release();
    const engine::Vec3 before = RootPosition();
    Frames(1);
    EXPECT_THAT(notices.back(), Pair(true, kPoorSpeed)) << "heard one update late";
    Frames(1);
    // The flag falls while the speed stays, since lifting the finger does not end the walk.
    EXPECT_THAT(notices.back(), Pair(false, kPoorSpeed));
    // Finishes the step that was under way, so that the next wait measures one complete step.
    UntilNextStep();
    const float stepStart = RootPosition().z;
    UntilNextStep();
    EXPECT_FLOAT_EQ(RootPosition().z - stepStart, kPoorSpeed) << "walks on at the last speed";
    EXPECT_EQ(RootPosition().x, before.x);
    EXPECT_GT(RootPosition().z, before.z);
}

// The lateral target follows the finger's place on the screen; the runner keeps within 1.35.
TEST_F(PlayerControllerTest, RunnerSettlesTowardTheFingerWithinTheTrack) {
    struct Case {
        float finger;
        float settles;
    };
    // The target is seven times the finger's offset from the middle: 0.6 gives 0.7, while 1.0
    // gives 3.5 and is cut to 1.35.
    const Case cases[] = {{1.0f, 1.35f}, {0.0f, -1.35f}, {0.5f, 0.0f}, {0.6f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger);
        LoadLevel();
        Hold(c.finger);
        Frames(120);
        EXPECT_NEAR(RootPosition().x, c.settles, 1e-4);
        if (c.finger == 1.0f) {
            // At the edge the position is the limit itself rather than a value that creeps toward
            // it.
            EXPECT_EQ(RootPosition().x, 1.35f);
        }
    }
}

// With a frame of 0.05 s the runner goes halfway to the target in each update.
TEST_F(PlayerControllerTest, SteeringMovesTenTimesTheFrameStepOfTheWay) {
    LoadLevel();
    Hold(0.6f);  // target 0.7
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        // At 0.05 s a frame, half the remaining way is covered: 0.35, then half of the other 0.35
        // to reach 0.525, then half of 0.175 to reach 0.6125.
        Frames(1, 0.05);
        xs.push_back(RootPosition().x);
    }
    EXPECT_NEAR(xs[0], 0.35f, 1e-5);
    EXPECT_NEAR(xs[1], 0.525f, 1e-5);
    EXPECT_NEAR(xs[2], 0.6125f, 1e-5);
}

TEST_F(PlayerControllerTest, LateralTargetFromTheMouseOrTheFirstTouch) {
    struct Case {
        const char* name;
        bool mobile;
        float mouseX;
        std::vector<float> touchXs;
        int screenWidth;
        float target;
    };
    // A pointer at 270 of 1080 is a quarter across, and (0.25 - 0.5) * 7 = -1.75. Positions beyond
    // the screen count as its edge. On a phone the mouse is ignored, so without a touch the target
    // is the middle, as it is for a screen of zero width.
    const Case cases[] = {
        {"mouse at the right edge", false, 1080, {}, 1080, 3.5f},
        {"mouse past the left edge", false, -200, {}, 1080, -3.5f},
        {"mouse at a quarter", false, 270, {}, 1080, -1.75f},
        {"first touch decides", true, 0, {810, 0}, 1080, 1.75f},
        {"no touch on a phone", true, 1080, {}, 1080, 0.0f},
        {"screen of no width", false, 500, {}, 0, 0.0f},
    };
    LoadLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.input.isMobile = c.mobile;
        engine.input.pointerPosition = {c.mouseX, 0};
        engine.input.touches.clear();
        for (float x : c.touchXs) engine.input.touches.push_back({{x, 0}});
        engine.screen.width = c.screenWidth;
        EXPECT_FLOAT_EQ(controller->GetPositionTouchX(), c.target);
    }
}

// A pause mid-step lets that step finish its distance; the following steps stand still, and
// after the resume only a held finger gives the speed back.
TEST_F(PlayerControllerTest, PauseDuringAStep) {
    LoadLevel();
    Hold();
    Frames(1);
    UntilNextStep();  // the second step, the first with distance
    Frames(5);
    GameManager::isControllerOn = false;
    Frames(1);
    EXPECT_THAT(notices.back(), Pair(true, kPoorSpeed));
    UntilNextStep();
    EXPECT_FLOAT_EQ(RootPosition().z, kPoorSpeed) << "the paused step completed";
    UntilNextStep();
    UntilNextStep();
    EXPECT_FLOAT_EQ(RootPosition().z, kPoorSpeed) << "later steps cover nothing";

    GameManager::isControllerOn = true;
    Release();
    // Two waits are needed after each change: the first ends the step that began under the old
    // state, and the second covers a full step begun under the new one.
    UntilNextStep();
    UntilNextStep();
    EXPECT_FLOAT_EQ(RootPosition().z, kPoorSpeed) << "resumed, but no finger";
    Hold();
    UntilNextStep();
    UntilNextStep();
    EXPECT_GT(RootPosition().z, kPoorSpeed);
}

TEST_F(PlayerControllerTest, GameOverStopsTheSpeed) {
    LoadLevel();
    Hold();
    Frames(1);
    UntilNextStep();
    GameManager::isGameOver = true;
    // Lets the step in progress finish, so the position read next is the one the runner must keep.
    UntilNextStep();
    const float z = RootPosition().z;
    UntilNextStep();
    EXPECT_FLOAT_EQ(RootPosition().z, z);
    // The finger is still held, yet listeners are told "released" with zero speed.
    EXPECT_THAT(notices.back(), Pair(false, 0.0f));
}

TEST_F(PlayerControllerTest, CameraKeepsItsDistanceBehindTheRunner) {
    LoadLevel();
    Hold();
    Frames(1);
    UntilNextStep();
    // Lands in the middle of the second step, about 36 frames long, so the camera is checked while
    // the runner is moving.
    Frames(17);
    const engine::Vec3 cam = camera->GetTransform().Position();
    EXPECT_FLOAT_EQ(cam.z, RootPosition().z - 6);
    EXPECT_FLOAT_EQ(cam.y, 4);
    EXPECT_FLOAT_EQ(cam.x, 0);
}

// A failing listener is logged; the rest of that update's notifications is skipped and the run
// goes on.
TEST_F(PlayerControllerTest, ListenerErrorIsLoggedAndTheRunGoesOn) {
    // This listener takes just the flag. It is told before the listeners that also take the speed,
    // so its error keeps the fixture's own from hearing anything.
    const auto failing = PlayerController::PressedCallback::Lambda(
        [](bool) { throw std::runtime_error("listener broke"); });
    PlayerController::RegisterOnPressedChange(failing);
    LoadLevel();
    Hold();
    Frames(2);
    PlayerController::DeFRegisterOnPressedChange(failing);
    // One error for each of the two changes, "released" and then "pressed". A failed notice is not
    // sent again, so the fixture later hears just the release.
    EXPECT_THAT(Errors(), ElementsAre("listener broke", "listener broke"));
    EXPECT_TRUE(notices.empty());
    Release();
    Frames(1);
    Frames(1);
    EXPECT_THAT(notices, ElementsAre(Pair(false, kPoorSpeed)));
}

TEST_F(PlayerControllerTest, StartTheGameBeginsTheChainOnce) {
    LoadLevel();
    controller->StartTheGame();
    controller->StartTheGame();
    // A second chain would have taken off another 0.002 and left 0.296.
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.298f);
    Hold();
    Frames(2);
    EXPECT_FLOAT_EQ(controller->speedBounceInSeconds, 0.298f) << "the start gate adds no chain";
}

TEST_F(PlayerControllerTest, ShortSpeedTableLosesOnlyTheSteering) {
    LoadLevel();
    // One entry covers the poor tier alone, so looking up the speed for Rich fails on each update
    // before the runner is moved sideways.
    controller->speedWalk = {kPoorSpeed};
    GameManager::welthStatus = welthStatus::Rich;
    Hold(1.0f);
    Frames(3);
    EXPECT_EQ(RootPosition().x, 0.0f);
    EXPECT_FALSE(Errors().empty());
    GameManager::welthStatus = welthStatus::Poor;
    Frames(3);
    EXPECT_GT(RootPosition().x, 0.0f) << "the chain survived the error";
}

}  // namespace
