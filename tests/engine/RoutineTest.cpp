// Step routines and one-shot delayed calls: when they run, when they resume, when they end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RoutineTest = EngineFixture;

// Sets a flag when the routine's frame is torn down, finished or not.
struct Torn {
    // Not owned: the bool must outlive the routine's frame, because the destructor writes through
    // this pointer.
    bool* flag;
    ~Torn() { *flag = true; }
};

Routine TwoSteps(Probe& p) {
    p.Note("step1");
    co_await NextFrame{};
    p.Note("step2");
}

// The seconds are copied into the coroutine frame, but the probe is held by reference and must
// live as long as the routine can still resume.
Routine WaitThenNote(Probe& p, double seconds) {
    co_await WaitSeconds{seconds};
    p.Note("resumed");
}

// The label is taken by value so that the frame keeps its own copy; a reference to the caller's
// temporary string would dangle after the first wait. The guard is a local of the body, so it
// exists once the first segment has run and is destroyed together with the frame.
Routine TickForever(Probe& p, std::string label, bool* torn) {
    Torn guard{torn};
    for (;;) {
        co_await NextFrame{};
        p.Note(label);
    }
}

Routine TickForever(Probe& p, std::string label) {
    for (;;) {
        co_await NextFrame{};
        p.Note(label);
    }
}

// StartRoutine runs the body up to its first co_await before it returns, so step1 is in the
// journal with no frame run. The rest resumes between the Frame and AfterFrame steps of the next
// frame, and the handle stops counting as running once the body has ended.
TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall) {
    Probe& p = AddProbe(Object("O"), "p");
    // Empties the journal of the notes made while the probe was set up, so the next Take shows the
    // routine alone.
    Take();
    const RoutineHandle handle = p.StartRoutine(TwoSteps(p));
    EXPECT_THAT(Take(), ElementsAre("p.step1"));
    EXPECT_TRUE(engine.GetScheduler().IsRunning(handle));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.FirstFrame", "p.Frame", "p.step2", "p.AfterFrame"));
    EXPECT_FALSE(engine.GetScheduler().IsRunning(handle));
}

struct TimeWaitCase {
    double seconds;
    double step;
    // Shifts the start away from time zero: the wait must count from the moment it begins, so 7
    // earlier ticks still give 12 frames for 0.2 seconds.
    int framesBeforeStart;  // ticks run before the routine starts
    int resumesOnFrame;     // counted from the start
};

class TimeWaitTest : public EngineFixture, public ::testing::WithParamInterface<TimeWaitCase> {};

TEST_P(TimeWaitTest, ResumesOnTheFirstFrameAtOrAfterItsDueTime) {
    const TimeWaitCase c = GetParam();
    Probe& p = AddProbe(Object("O"), "p");
    for (int i = 0; i < c.framesBeforeStart; ++i) engine.Tick(c.step);
    p.StartRoutine(WaitThenNote(p, c.seconds));
    int frame = 0;
    // The limit of 200 lies well above the largest expected count, 30. A routine that never
    // resumes leaves frame at 0 and fails the check instead of looping forever.
    for (int i = 1; i <= 200 && frame == 0; ++i) {
        engine.Tick(c.step);
        if (std::find(journal.begin(), journal.end(), "p.resumed") != journal.end()) frame = i;
    }
    EXPECT_EQ(frame, c.resumesOnFrame);
}

// With steps of 0.1, a wait of 0.25 has seen 0.2 after two frames and 0.3 after three, so it
// resumes on frame 3. A wait of 0.2 at 1/60 falls due right on frame 12, where a rounded sum of
// steps must not push it to 13. Zero and negative waits still take one frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeWaitTest,
    ::testing::Values(TimeWaitCase{0.2, 1.0 / 60, 0, 12}, TimeWaitCase{0.2, 1.0 / 60, 7, 12},
                      TimeWaitCase{0.5, 1.0 / 60, 0, 30},
                      TimeWaitCase{0.5, double(1.0f / 60), 0, 30},
                      TimeWaitCase{0.1, 1.0 / 60, 100, 6}, TimeWaitCase{0.001, 1.0 / 60, 0, 1},
                      TimeWaitCase{0, 1.0 / 60, 0, 1}, TimeWaitCase{-1, 1.0 / 60, 0, 1},
                      TimeWaitCase{0.25, 0.1, 0, 3}));

TEST_F(RoutineTest, WaitsStartedDuringAFrameNeverResumeInThatFrame) {
    Probe& p = AddProbe(Object("O"), "p");
    p.hooks["Frame"] = [](Probe& self) {
        self.hooks.erase("Frame");
        // A wait of zero is due at once, yet the resume pass later in this same frame must pass it
        // over. Only step1 shows up in this frame, because it belongs to the segment that runs
        // inside StartRoutine.
        self.StartRoutine(WaitThenNote(self, 0));
        self.StartRoutine(TwoSteps(self));
    };
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.FirstFrame", "p.Frame", "p.step1", "p.AfterFrame"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.Frame", "p.resumed", "p.step2", "p.AfterFrame"));
}

// On frame 2 both routines are due. The timed one has waited since frame 0, while the ticker began
// its present wait on frame 1, so "resumed" comes before the second "ticker" although both were
// started together.
TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyBeganWaiting) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);                         // keeps the journal to the routines
    p.StartRoutine(WaitThenNote(p, 2 * kStep));  // waits from frame 0
    p.StartRoutine(TickForever(p, "ticker"));    // waits anew after every resume
    Take();
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("p.ticker", "p.resumed", "p.ticker"));
}

TEST_F(RoutineTest, RoutineStartedByARoutineWaitsForTheNextFrame) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);
    // The lambda captures nothing and gets the probe as a parameter: captures stay in the closure
    // object, while parameters are kept in the coroutine frame for as long as the routine lives.
    auto starter = [](Probe& self) -> Routine {
        co_await NextFrame{};
        self.Note("starter");
        // Started from within the resume pass, this zero wait must not join the pass that is under
        // way, or "resumed" would appear in the same frame as "starter".
        self.StartRoutine(WaitThenNote(self, 0));
    };
    p.StartRoutine(starter(p));
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.starter"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.resumed"));
}

TEST_F(RoutineTest, WaitUntilAndAwaitedRoutinesResumeOnLaterFrames) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);
    bool ready = false;
    auto poller = [](Probe& self, bool& flag) -> Routine {
        // The predicate refers to the test's own bool, so the change made between frames is seen
        // at the next poll.
        co_await WaitUntil{[&flag] { return flag; }};
        self.Note("ready");
        // Awaiting a routine runs its first segment straight away, so step1 lands in the same
        // frame as "ready". The outer routine goes on in the very frame in which the inner one
        // ends, which puts "after-child" right behind step2.
        co_await TwoSteps(self);
        self.Note("after-child");
    };
    p.StartRoutine(poller(p, ready));
    Take();
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
    ready = true;
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.ready", "p.step1"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.step2", "p.after-child"));
}

struct EndCase {
    const char* name;
    // Gets every object a case could act on; each case uses just the one it needs to end the
    // routine.
    std::function<void(Engine&, GameObject& parent, GameObject& self, Probe& owner)> end;
    // Lets the test framework print a failing case by name.
    friend std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << c.name; }
};

class RoutineEndTest : public EngineFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsAndNeverResumes) {
    GameObject& parent = Object("Parent");
    GameObject& self = Object("Self", &parent);
    // Two of the cases destroy something, and one of them the object itself. The Ref can be tested
    // for that afterwards, while the plain reference must not be used once the object is gone.
    const Ref<GameObject> selfRef = self;
    Probe& owner = AddProbe(self, "p");
    owner.SetEnabled(false);
    bool torn = false;
    owner.StartRoutine(TickForever(owner, "tick", &torn));
    // Lets the routine resume once, so that it is ended while suspended in its loop and not right
    // after its start.
    Frames(1);
    Take();

    GetParam().end(engine, parent, self, owner);
    Frames(1);  // destruction waits for the end of this frame
    Take();
    EXPECT_TRUE(torn) << "the routine's locals are destroyed when it ends";
    // Showing the objects again proves that hiding ended the routine for good and did not merely
    // pause it.
    parent.SetActive(true);
    if (selfRef) selfRef->SetActive(true);
    Frames(3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(engine.GetScheduler().RunningCount(), 0u);
}

// The last argument builds the test names from the case names, which must therefore be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndTest,
    ::testing::Values(EndCase{"HideOwnObject", [](Engine&, GameObject&, GameObject& s,
                                                  Probe&) { s.SetActive(false); }},
                      EndCase{"HideParent", [](Engine&, GameObject& p, GameObject&,
                                               Probe&) { p.SetActive(false); }},
                      EndCase{"DestroyObject",
                              [](Engine& e, GameObject&, GameObject& s, Probe&) { e.Destroy(s); }},
                      EndCase{"DestroyComponent",
                              [](Engine& e, GameObject&, GameObject&, Probe& o) { e.Destroy(o); }},
                      EndCase{"StopAllRoutines", [](Engine&, GameObject&, GameObject&,
                                                    Probe& o) { o.StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ARoutineThatHidesItsOwnObjectStopsThere) {
    GameObject& self = Object("Self");
    Probe& p = AddProbe(self, "p");
    p.SetEnabled(false);
    auto hider = [](Probe& owner) -> Routine {
        co_await NextFrame{};
        // Hiding the object does not cut off the segment that is running: "hid" is still noted,
        // and the routine ends at its next co_await. Showing the object again later does not bring
        // it back.
        owner.Object().SetActive(false);
        owner.Note("hid");
        co_await NextFrame{};
        owner.Note("unreached");
    };
    p.StartRoutine(hider(p));
    Take();
    Frames(1);
    self.SetActive(true);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("p.hid"));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);
    Take();
    const RoutineHandle a = p.StartRoutine(TickForever(p, "a"));
    const RoutineHandle b = p.StartRoutine(TickForever(p, "b"));
    Frames(1);
    p.StopRoutine(a);
    Frames(1);
    p.StopRoutine(a);                // again: harmless
    p.StopRoutine(RoutineHandle{});  // never started: harmless
    EXPECT_FALSE(engine.GetScheduler().IsRunning(a));
    EXPECT_TRUE(engine.GetScheduler().IsRunning(b));
    // Frame 1 gives a and b; after a is stopped, frame 2 gives b alone.
    EXPECT_THAT(Take(), ElementsAre("p.a", "p.b", "p.b"));
}

TEST_F(RoutineTest, StoppingFromInsideARoutineTakesEffectAtItsNextWait) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);
    p.StartRoutine(TickForever(p, "other"));
    auto stopper = [](Probe& owner) -> Routine {
        co_await NextFrame{};
        // A coroutine may be destroyed only while it is suspended, so the caller itself runs on to
        // its next co_await, whereas the other routines, already suspended, end here.
        owner.StopAllRoutines();
        owner.Note("rest-of-step");
        co_await NextFrame{};
        owner.Note("unreached");
    };
    p.StartRoutine(stopper(p));
    p.StartRoutine(TickForever(p, "later"));
    Take();
    Frames(3);
    // "later" began waiting after the stopper and was stopped before its turn.
    EXPECT_THAT(Take(), ElementsAre("p.other", "p.rest-of-step"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineKeepsItsDoneStepsAndIsLogged) {
    Probe& p = AddProbe(Object("O"), "p");
    p.SetEnabled(false);
    auto failing = [](Probe& owner) -> Routine {
        owner.Note("done-step");
        co_await NextFrame{};
        throw std::runtime_error("the build stops");
        co_await NextFrame{};
    };
    auto failsAtOnce = [](Probe& owner) -> Routine {
        owner.Note("first");
        throw std::runtime_error("at once");
        // Never reached, but the co_await is what makes this lambda a coroutine. Without it the
        // throw would leave the plain call failsAtOnce(p), before StartRoutine had a routine to
        // run.
        co_await NextFrame{};
    };
    Take();
    p.StartRoutine(failing(p));
    // An error in the first segment does not reach the caller; it is logged, and the returned
    // handle tests false as nothing is left to run.
    EXPECT_FALSE(p.StartRoutine(failsAtOnce(p)));
    p.StartRoutine(TickForever(p, "other"));
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("p.done-step", "p.first", "p.other", "p.other", "p.other"));
    // Logged in the order thrown: "at once" during the start call, "the build stops" on frame 1.
    EXPECT_THAT(log.Errors(), ElementsAre("at once", "the build stops"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    GameObject& hidden = Object("Hidden");
    Probe& p = AddProbe(hidden, "p");
    hidden.SetActive(false);
    // The refusal is final. Once the object is shown, the journal has the probe's ordinary frame
    // steps but no "p.tick".
    EXPECT_FALSE(p.StartRoutine(TickForever(p, "tick")));
    hidden.SetActive(true);
    Take();
    Frames(2);
    EXPECT_THAT(Take(),
                ElementsAre("p.FirstFrame", "p.Frame", "p.AfterFrame", "p.Frame", "p.AfterFrame"));
    EXPECT_THAT(
        log.Warnings(),
        ElementsAre("A routine could not be started because the object Hidden is inactive."));
}

TEST_F(RoutineTest, ARoutineStartedWhileBeingDestroyedNeverRuns) {
    GameObject& object = Object("O");
    Probe& p = AddProbe(object, "p");
    // The hook starts a routine while its owner is being torn down. Were it kept, it would later
    // resume with a reference to a probe that no longer exists.
    p.hooks["Destroyed"] = [](Probe& self) { self.StartRoutine(TickForever(self, "tick")); };
    engine.Destroy(object);
    Frames(3);
    EXPECT_EQ(engine.GetScheduler().RunningCount(), 0u);
}

// ---- one-shot delayed calls ----

using DelayedCallTest = EngineFixture;

TEST_F(DelayedCallTest, RunsOnTheFirstFrameAtOrAfterItsDueTimeInDueOrder) {
    Probe& p = AddProbe(Object("O"), "p");
    std::vector<std::pair<std::string, std::int64_t>> ran;
    auto note = [&](std::string what) {
        // The text is copied because the parameter is gone when the delayed call runs; the vector
        // and the engine are still alive then and are used by reference.
        return [&, what] { ran.emplace_back(what, engine.GetTime().FrameCount()); };
    };
    p.Invoke(0.5, note("half"));
    p.Invoke(0.1, note("tenth"));
    p.Invoke(0.1, note("tenth-again"));
    p.Invoke(0, note("now"));
    Frames(40);
    using P = std::pair<std::string, std::int64_t>;
    // Due time decides, not posting order: the half-second call was posted first and runs last.
    // The two calls due on frame 6 keep the order in which they were posted, and a delay of zero
    // waits for frame 1.
    EXPECT_THAT(ran, ElementsAre(P{"now", 1}, P{"tenth", 6}, P{"tenth-again", 6}, P{"half", 30}));
}

TEST_F(DelayedCallTest, RunsThoughTheObjectIsInactiveAndSurvivesStopAllRoutines) {
    GameObject& object = Object("O");
    Probe& p = AddProbe(object, "p");
    object.SetActive(false);
    int calls = 0;
    p.Invoke(2.0, [&] { ++calls; });
    p.StopAllRoutines();
    // Two seconds are 120 frames, so the call must still be pending after 119 and run on the next.
    // The 60 frames after that show it does not repeat.
    Frames(119);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, NeverCallsIntoADestroyedComponent) {
    GameObject& object = Object("O");
    Probe& gone = AddProbe(object, "gone");
    Probe& stays = AddProbe(Object("Other"), "stays");
    int goneCalls = 0, staysCalls = 0;
    gone.Invoke(0.1, [&] { ++goneCalls; });
    stays.Invoke(0.1, [&] { ++staysCalls; });
    engine.Destroy(object);
    // The calls fall due on frame 6, after the object was destroyed at the end of frame 1, so ten
    // frames cover both.
    Frames(10);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(staysCalls, 1);
}

TEST_F(DelayedCallTest, AnErrorIsLoggedAndTheOtherCallsStillRun) {
    Probe& p = AddProbe(Object("O"), "p");
    int after = 0;
    p.Invoke(0, [] { throw std::runtime_error("delayed failed"); });
    // Not a std::exception, so it has no message to read. It must still be caught and logged, or
    // the call after it would not run.
    p.Invoke(0, [] { throw 42; });
    p.Invoke(0, [&] { ++after; });
    Frames(1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors().at(0), "delayed failed");
}

}  // namespace
}  // namespace engine::test
