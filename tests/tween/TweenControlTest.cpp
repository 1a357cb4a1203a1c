// Callbacks, cancelling, pausing, destroyed targets, errors in callbacks and initialisation.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenControl = TweenFixture;

// Moving 3 units in three frames writes 1, 2 and 3. Each update callback reads the value just
// written, and the two spare frames show that nothing is called after completion.
TEST_F(TweenControl, CallbacksSeeTheWriteAndCompletionComesAfterTheLastOne) {
    GameObject& o = Object("o");
    std::vector<std::string> calls;
    Tweens()
        .MoveLocalX(o, 3, 0.05f)  // three frames
        .OnUpdate([&] { calls.push_back("update " + FloatText(LocalX(o))); })
        .OnComplete([&] { calls.push_back("complete " + FloatText(LocalX(o))); })
        .Start();
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1", "update 2", "update 3", "complete 3"}));
}

TEST_F(TweenControl, AChainStartedFromCompletionUpdatesOncePerFrame) {
    GameObject& o = Object("o");
    int updates = 0, steps = 0;
    // A named std::function lets the lambda hand itself on as the next completion. It captures by
    // reference, so it and the counters must outlive the frames run below.
    std::function<void()> step = [&] {
        ++steps;
        Tweens()
            .MoveZ(o, o.GetTransform().Position().z + 1, 0.1f)
            .OnUpdate([&] { ++updates; })
            .OnComplete(step)
            .Start();
    };
    step();
    Frames(60);
    // A tween begun inside a completion waits for the next frame; were it also advanced in the
    // frame that started it, the updates would exceed the 60 frames.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(steps, 11);  // ten steps of six frames done, the eleventh begun
    EXPECT_EQ(o.GetTransform().Position().z, 10.0f);
}

TEST_F(TweenControl, CancelStopsWritesWithoutCompletion) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    auto& rect = a.AddComponent<ui::RectTransform>();
    int completions = 0;
    const TweenId byId = Tweens().MoveLocalX(b, 1, 1).OnComplete([&] { ++completions; }).Start();
    Tweens().MoveLocalY(a, 1, 1).OnComplete([&] { ++completions; }).Start();
    Tweens().MoveAnchoredX(rect, 1, 1).OnComplete([&] { ++completions; }).Start();
    // Shares its object with the tween cancelled by id, so it shows that such a cancel leaves the
    // object's other tweens running.
    const TweenId untouched = Tweens().MoveLocalZ(b, 1, 1).Start();
    Frames(10);
    const float x = LocalX(b);
    EXPECT_TRUE(Tweens().Cancel(byId));
    // The id is already gone, so a second cancel finds nothing and says so.
    EXPECT_FALSE(Tweens().Cancel(byId));
    // Two tweens belong to this object: the one on its transform and the one started through its
    // RectTransform.
    EXPECT_EQ(Tweens().CancelAll(a), 2u);
    EXPECT_FALSE(Tweens().IsTweening(a));
    Frames(60);
    EXPECT_EQ(LocalX(b), x);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(b.GetTransform().LocalPosition().z, 1.0f);
    EXPECT_FALSE(Tweens().IsTweening(untouched));
}

TEST_F(TweenControl, CancelFromItsOwnLastUpdateSkipsCompletion) {
    GameObject& o = Object("o");
    bool completed = false;
    // Declared ahead of the chain so that the callback can capture it by reference; Start fills it
    // in before the first frame runs the callback.
    TweenId id = kNoTween;
    id = Tweens()
             .MoveLocalX(o, 1, 0)
             .OnUpdate([&] { Tweens().Cancel(id); })
             .OnComplete([&] { completed = true; })
             .Start();
    Frames(2);
    // With a duration of 0 the first update is also the last. The end value is already written
    // when the callback cancels, so only the completion is lost.
    EXPECT_EQ(LocalX(o), 1.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenControl, PauseAndResumeContinueWhereItStopped) {
    GameObject& paused = Object("paused");
    GameObject& steady = Object("steady");
    const TweenId id = Tweens().MoveLocalX(paused, 1, 0.5f).SetLoop(LoopMode::PingPong).Start();
    Tweens().MoveLocalX(steady, 1, 0.5f).SetLoop(LoopMode::PingPong).Start();
    Frames(10);
    Tweens().Pause(id);
    EXPECT_TRUE(Tweens().IsPaused(id));
    Frames(50);
    // Half a second is 30 frames, of which 10 ran before the pause; the 50 paused frames must not
    // count.
    EXPECT_NEAR(LocalX(paused), 10.0f / 30, 1e-5);
    Tweens().Resume(id);
    Frames(5);
    // Five more frames make 15 of 30, so the time spent paused is not caught up after resuming.
    EXPECT_NEAR(LocalX(paused), 15.0f / 30, 1e-5);
    EXPECT_TRUE(Tweens().IsTweening(id));
    // Unknown ids, including the callers' own "none" marks, are ignored.
    Tweens().Pause(kNoTween);
    Tweens().Resume(std::numeric_limits<TweenId>::max());
    EXPECT_FALSE(Tweens().Cancel(-5));
}

TEST_F(TweenControl, ADestroyedTargetOrOwnerDropsTheTweenSilently) {
    GameObject& target = Object("target");
    GameObject& holder = Object("holder");
    Probe& owner = AddProbe(holder, "owner");
    int targetCalls = 0, ownerCalls = 0;
    Tweens()
        .MoveLocalX(target, 1, 1)
        .OnUpdate([&] { ++targetCalls; })
        .OnComplete([&] { ++targetCalls; })
        .Start();
    // Here the target lives on and only the owning component is destroyed, so the tween must be
    // dropped because of SetOwner.
    Tweens()
        .MoveLocalX(holder, 1, 1)
        .SetOwner(owner)
        .OnUpdate([&] { ++ownerCalls; })
        .OnComplete([&] { ++ownerCalls; })
        .Start();
    Frames(5);
    engine.Destroy(target);
    engine.Destroy(owner);
    Frames(1);  // both are removed at the end of this frame
    // Taken after the frame that removes the objects, since callbacks may still run during it.
    const int targetSoFar = targetCalls, ownerSoFar = ownerCalls;
    Frames(120);
    EXPECT_EQ(targetCalls, targetSoFar);
    EXPECT_EQ(ownerCalls, ownerSoFar);
    // Both tweens would have ended by now in any case; the unchanged counters above are what show
    // that they were dropped early.
    EXPECT_EQ(Tweens().Count(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TweenControl, AnErrorInACallbackIsLoggedAndTheTweenGoesOn) {
    GameObject& o = Object("o");
    int updates = 0;
    bool completed = false;
    Tweens()
        .MoveLocalX(o, 1, 0.1f)
        .OnUpdate([&] {
            // Thrown on the second of six updates, so reaching 6 below needs the tween to survive
            // its own callback's error.
            if (++updates == 2) throw std::out_of_range("index 3 is outside an array of length 1");
        })
        .OnComplete([&] {
            // Set before the throw, so the flag shows that completion ran even though it failed.
            completed = true;
            throw NullReferenceError("the camera is gone");
        })
        .Start();
    Frames(10);
    EXPECT_EQ(updates, 6);
    EXPECT_TRUE(completed);
    EXPECT_EQ(LocalX(o), 1.0f);
    // One entry for each throw; a logged error must neither repeat nor hide the next one.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("index 3"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("camera"), std::string::npos);
}

TEST_F(TweenControl, ParallelTweensWriteTheirOwnAxesAndTheLaterWinsASharedOne) {
    GameObject& o = Object("o");
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.anchoredPosition = {40, -30};
    Tweens().MoveAnchoredY(rect, 0, 0.1f).Start();
    Tweens().MoveAnchoredX(rect, 0, 0.1f).Start();
    Tweens().MoveLocalX(o, 10, 1).Start();
    Tweens().MoveLocalX(o, -10, 1).Start();
    Frames(30);
    // Both short tweens ended after six frames. Each may write only its own axis: writing back a
    // whole stored position would undo the other's progress.
    EXPECT_EQ(rect.anchoredPosition, (Vec2{0, 0}));
    // The later tween took its start value after the earlier one's first write (10 / 60).
    const float start = 10.0f / 60;
    // The later tween writes last in each frame, so its value is the one seen. Halfway through its
    // 60 frames it has gone from about 0.167 towards -10, which gives about -4.917.
    EXPECT_NEAR(LocalX(o), start + (-10 - start) * 0.5f, 1e-4);
}

TEST_F(TweenControl, StartingATweenInitialisesTheLibrary) {
    EXPECT_FALSE(Tweens().IsInitialised());
    Tweens().MoveLocalX(Object("o"), 1, 1).Start();
    EXPECT_TRUE(Tweens().IsInitialised());
    // The explicit call is the other way to the same state, tried on a fresh engine because the
    // fixture's is already initialised.
    Engine other;
    other.Tweens().Initialise();
    EXPECT_TRUE(other.Tweens().IsInitialised());
}

}  // namespace
}  // namespace engine::test
