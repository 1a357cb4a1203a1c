// The order of lifecycle calls: a freshly loaded scene, one frame's fixed steps, objects created,
// shown and hidden mid-frame, scene switches with survivors, destruction and escaped errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using LifecycleTest = EngineFixture;

// Drives a fresh engine frame by frame and compares the exact sequence of calls that probes wrote
// to the journal. Objects are made either inside a scene builder, where creation calls wait until
// the builder has returned, or directly, where they run at once. Take often empties the journal
// before the step under test, so that only the calls of that step are compared. Hooks run test
// code inside a chosen entry point, after the probe has written that entry's line. Routines are
// started on a probe to show where in a frame they resume and when they stop.
Routine NoteAfterOneFrame(Probe& p) {
    co_await NextFrame{};
    p.Note("routine");
}

// The loop has no exit, so it ends only when the engine stops resuming it. It waits before it
// notes, so a start between frames gives the first tick in the next frame.
Routine NoteEveryFrame(Probe& p) {
    for (;;) {
        co_await NextFrame{};
        p.Note("tick");
    }
}

TEST_F(LifecycleTest, LoadedSceneIsCreatedAndEnabledObjectByObjectBeforeAnyFirstFrame) {
    engine.Scenes().Add("Level", [this](Engine&) {
        GameObject& a = Object("A");
        Probe& a1 = AddProbe(a, "a1");
        AddProbe(a, "a2");
        GameObject& hidden = Object("Hidden");
        // Switched off before its probe is added: h still gets Created during the load, but no
        // Enabled, and no call in the frame that follows.
        hidden.SetActive(false);
        AddProbe(hidden, "h");
        GameObject& child = Object("Child", &a);
        AddProbe(child, "c");
        // Wired after every object exists, as scene data is: the creation call must see it.
        a1.peer = child;
        // The hook is set after AddProbe has returned and still fires, which works only because
        // creation calls are held back until the builder ends.
        a1.hooks["Created"] = [](Probe& p) { p.Note(p.peer ? "sees-peer" : "no-peer"); };
    });

    engine.LoadSceneNow("Level");
    // Created and Enabled run as a pair for each component: a1 is enabled before a2 is created.
    EXPECT_THAT(Take(), ElementsAre("a1.Created", "a1.sees-peer", "a1.Enabled", "a2.Created",
                                    "a2.Enabled", "h.Created", "c.Created", "c.Enabled"));

    Frames(1);
    // The frame goes in passes over all components: each FirstFrame comes before the first Frame,
    // and each Frame before the first AfterFrame.
    EXPECT_THAT(Take(), ElementsAre("a1.FirstFrame", "a2.FirstFrame", "c.FirstFrame", "a1.Frame",
                                    "a2.Frame", "c.Frame", "a1.AfterFrame", "a2.AfterFrame",
                                    "c.AfterFrame"));
}

TEST_F(LifecycleTest, AnObjectMovedUnderALaterObjectDuringTheBuildIsEnabledWithIt) {
    engine.Scenes().Add("Level", [this](Engine&) {
        GameObject& item = Object("Item");
        AddProbe(item, "item");
        GameObject& container = Object("Container");
        AddProbe(container, "container");
        // The calls below still follow creation order, not the tree: item is created and enabled
        // before the components of its new parent.
        item.SetParent(&container);
    });
    engine.LoadSceneNow("Level");
    EXPECT_THAT(Take(), ElementsAre("item.Created", "item.Enabled", "container.Created",
                                    "container.Enabled"));
    // The move leaves Container as the first root, with Item as its first child.
    const GameObject& item = engine.ActiveScene().Roots().at(0)->Child(0);
    EXPECT_TRUE(item.ActiveInHierarchy());
}

TEST_F(LifecycleTest, OneFrameRunsItsStepsInTheFixedOrder) {
    Probe& p = AddProbe(Object("P"), "p");
    GameObject& doomed = Object("Doomed");
    AddProbe(doomed, "d");
    // Uses up the first frames of p and d, so that in the measured frame only q has one.
    Frames(1);

    engine.Post([&] {
        journal.push_back("posted");
        engine.Destroy(doomed);  // removed at the end of the frame, so it still runs this one
    });
    engine.physicsStep = [&] { journal.push_back("physics"); };
    // Created and Enabled of q are written here and dropped by the Take below; its FirstFrame is
    // still due.
    AddProbe(Object("Q"), "q");
    p.StartRoutine(NoteAfterOneFrame(p));
    // A delay of 0 does not run the call on the spot: it comes in the next frame, after the
    // routines and before AfterFrame.
    p.Invoke(0, [&p] { p.Note("delayed"); });
    Take();

    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("posted", "physics", "q.FirstFrame", "p.Frame", "d.Frame",
                                    "q.Frame", "p.routine", "p.delayed", "p.AfterFrame",
                                    "d.AfterFrame", "q.AfterFrame", "d.Disabled", "d.Destroyed"));
}

// The parameter is the entry point, without the probe's name, in which the spawner adds a new
// object.
class CreatedMidFrameTest : public EngineFixture,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(CreatedMidFrameTest, IsCreatedAndEnabledAtOnceAndHasItsFirstFrameOnTheNextFrame) {
    const std::string entry = GetParam();
    Probe& spawner = AddProbe(Object("Spawner"), "s");
    spawner.hooks[entry] = [this, entry](Probe& p) {
        // Makes the hook spawn only once; with Frame or AfterFrame it would add another object in
        // the second frame. A hook can erase itself because the probe runs a copy of it.
        p.hooks.erase(entry);
        AddProbe(Object("New"), "n");
    };
    Take();

    Frames(1);
    Journal expected = {"s.FirstFrame", "s.Frame", "s.AfterFrame"};
    const auto at = std::find(expected.begin(), expected.end(), "s." + entry);
    // The new lines belong right behind the entry that spawned them. For Frame the list becomes
    // s.FirstFrame, s.Frame, n.Created, n.Enabled, s.AfterFrame, with no n.AfterFrame although n
    // exists by then. The parameter must be one of the three listed entries, or at would be the
    // end and at + 1 beyond it.
    expected.insert(at + 1, {"n.Created", "n.Enabled"});
    EXPECT_THAT(Take(), ElementsAreArray(expected));

    Frames(1);
    EXPECT_THAT(Take(),
                ElementsAre("n.FirstFrame", "s.Frame", "n.Frame", "s.AfterFrame", "n.AfterFrame"));
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, CreatedMidFrameTest,
                         ::testing::Values("FirstFrame", "Frame", "AfterFrame"));

TEST_F(LifecycleTest, EnableAndDisableRunInsideTheFlagWrite) {
    GameObject& panel = Object("Panel");
    Probe& panelProbe = AddProbe(panel, "panel");
    GameObject& child = Object("Child", &panel);
    AddProbe(child, "child");
    GameObject& off = Object("Off", &panel);
    off.SetActive(false);
    // This object's own flag is off, so hiding or showing the panel brings its probe no call; only
    // its own SetActive(true) at the end does.
    AddProbe(off, "off");
    Take();

    panel.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("panel.Disabled", "child.Disabled"));
    // ActiveSelf is the object's own flag, which hiding a parent leaves alone; ActiveInHierarchy
    // takes the parents into account.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // A value set just before showing the panel is what its enable step sees.
    bool isLose = false;
    bool seenByEnable = false;
    // The hook reads isLose at the moment it runs. If the enable call were put off to the next
    // frame, seenByEnable would still be false when it is checked.
    panelProbe.hooks["Enabled"] = [&](Probe&) { seenByEnable = isLose; };
    isLose = true;
    panel.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("panel.Enabled", "child.Enabled"));
    EXPECT_TRUE(seenByEnable);

    panel.SetActive(true);  // no change, no call
    EXPECT_THAT(Take(), IsEmpty());
    off.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("off.Enabled"));
}

TEST_F(LifecycleTest, ObjectHiddenMidFrameGetsNoFurtherCallsThatFrame) {
    Probe& a = AddProbe(Object("A"), "a");
    GameObject& bObject = Object("B");
    AddProbe(bObject, "b");
    Frames(1);
    Take();

    // A comes before B in creation order, so its Frame hides B before B's turn, and b gets neither
    // Frame nor AfterFrame.
    a.hooks["Frame"] = [&](Probe& p) {
        p.hooks.erase("Frame");
        bObject.SetActive(false);
    };
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Frame", "b.Disabled", "a.AfterFrame"));

    bObject.SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("b.Enabled", "a.Frame", "b.Frame", "a.AfterFrame",
                                    "b.AfterFrame"));  // no second first frame
}

TEST_F(LifecycleTest, FirstFrameWaitsUntilTheObjectIsShownAndTheComponentEnabled) {
    GameObject& item = Object("Item");
    item.SetActive(false);
    AddProbe(item, "item");
    Probe& switchedOff = AddProbe(Object("Other"), "o");
    // Here the object stays active and only the component is off, which must hold back its first
    // frame just as a hidden object does.
    switchedOff.SetEnabled(false);
    Take();

    Frames(3);
    EXPECT_THAT(Take(), IsEmpty());

    item.SetActive(true);
    switchedOff.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("item.Enabled", "o.Enabled", "item.FirstFrame", "o.FirstFrame",
                                    "item.Frame", "o.Frame", "item.AfterFrame", "o.AfterFrame"));

    // Hiding and showing again repeats Disabled and Enabled, but not FirstFrame, which has already
    // run.
    item.SetActive(false);
    item.SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("item.Disabled", "item.Enabled", "item.Frame", "o.Frame",
                                    "item.AfterFrame", "o.AfterFrame"));
}

TEST_F(LifecycleTest, SceneSwitchDisablesThenDestroysTheOldSceneAndLeavesSurvivorsAlone) {
    // Both are set by the Home builder, which runs inside LoadSceneNow. The switch to Game
    // destroys the probe behind menu, so the pointer must not be used after it.
    Probe* keeper = nullptr;
    Probe* menu = nullptr;
    engine.Scenes().Add("Home", [&](Engine&) {
        keeper = &AddProbe(Object("Sound"), "keeper");
        keeper->hooks["Created"] = [](Probe& p) { p.GetEngine().DontDestroyOnLoad(p.Object()); };
        menu = &AddProbe(Object("Menu"), "menu");
        AddProbe(Object("Item", &menu->Object()), "item");
    });
    engine.Scenes().Add("Game", [this](Engine&) { AddProbe(Object("Runner"), "runner"); });
    engine.LoadSceneNow("Home");
    Frames(1);
    keeper->StartRoutine(NoteEveryFrame(*keeper));
    menu->StartRoutine(NoteEveryFrame(*menu));
    // LoadScene only asks for the switch: the rest of this handler, the other frame calls, the
    // routines and AfterFrame still run for the old scene. LoadSceneNow, in contrast, has built
    // the scene when it returns.
    menu->hooks["Frame"] = [](Probe& p) {
        p.GetEngine().LoadScene("Game");
        p.Note("rest-of-handler");
    };
    Take();

    Frames(1);
    // The whole old scene is disabled before the first of its components is destroyed, and the new
    // scene is created after that. The first frame of runner waits for the next tick.
    EXPECT_THAT(Take(),
                ElementsAre("keeper.Frame", "menu.Frame", "menu.rest-of-handler", "item.Frame",
                            "keeper.tick", "menu.tick", "keeper.AfterFrame", "menu.AfterFrame",
                            "item.AfterFrame", "menu.Disabled", "item.Disabled", "menu.Destroyed",
                            "item.Destroyed", "runner.Created", "runner.Enabled"));
    EXPECT_EQ(engine.ActiveSceneName(), "Game");

    Frames(1);  // the survivor's routine runs on; the replaced one's never resumes
    EXPECT_THAT(Take(), ElementsAre("runner.FirstFrame", "keeper.Frame", "runner.Frame",
                                    "keeper.tick", "keeper.AfterFrame", "runner.AfterFrame"));
}

TEST_F(LifecycleTest, OnlyRootObjectsCanSurvive) {
    GameObject& root = Object("Root");
    GameObject& child = Object("Child", &root);
    engine.DontDestroyOnLoad(child);
    EXPECT_THAT(log.Warnings(), ElementsAre("Only root objects can survive scene loads: Child"));
    EXPECT_THAT(engine.SurvivorScene().Roots(), IsEmpty());

    engine.DontDestroyOnLoad(root);
    // The check has to stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(engine.SurvivorScene().Roots().size(), 1u);
    EXPECT_EQ(engine.SurvivorScene().Roots()[0].get(), &root);
    EXPECT_EQ(root.OwningScene(), &engine.SurvivorScene());
}

TEST_F(LifecycleTest, DestroyingAnObjectDisablesItsWholeSubtreeBeforeDestroyingIt) {
    GameObject& parent = Object("Parent");
    AddProbe(parent, "p");
    AddProbe(Object("Child", &parent), "c");
    // A Ref does not keep its target alive: once the object is removed it reports so, and access
    // through it throws.
    Ref<GameObject> held = parent;
    Frames(1);
    Take();

    // Only the parent is named, and the child goes with it; in both rounds the parent's call comes
    // before the child's.
    engine.Destroy(parent);
    EXPECT_TRUE(held.IsAlive()) << "removal waits for the end of the frame";
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("p.Frame", "c.Frame", "p.AfterFrame", "c.AfterFrame",
                                    "p.Disabled", "c.Disabled", "p.Destroyed", "c.Destroyed"));
    EXPECT_FALSE(held.IsAlive());
    EXPECT_THROW((void)held->name, NullReferenceError);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject& object = Object("O");
    // Held as a Ref because this component is about to go, and a plain reference could not be
    // asked whether it is still alive.
    Ref<Probe> first = AddProbe(object, "a");
    Probe& second = AddProbe(object, "b");
    Frames(1);
    Take();

    engine.Destroy(*first);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Frame", "b.Frame", "a.AfterFrame", "b.AfterFrame",
                                    "a.Disabled", "a.Destroyed"));
    EXPECT_FALSE(first.IsAlive());
    // Both components are of the same type, so with the first one gone the lookup by type gives
    // the second.
    EXPECT_EQ(object.GetComponent<Probe>(), &second);
    EXPECT_EQ(object.Components().size(), 1u);
}

class EscapedErrorTest : public EngineFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EscapedErrorTest, IsLoggedEndsThatEntryAndTheLifeGoesOn) {
    const std::string entry = GetParam();
    engine.Scenes().Add("S", [&](Engine&) {
        Probe& faulty = AddProbe(Object("Faulty"), "f");
        // The probe writes the entry's line before it runs the hook, so the failing call still
        // shows up in the journal.
        faulty.hooks[entry] = [entry](Probe& p) {
            throw std::runtime_error("boom in " + entry);
            p.Note("unreached");
        };
        AddProbe(Object("Healthy"), "h");
    });
    engine.LoadSceneNow("S");
    Frames(1);
    engine.Destroy(*engine.ActiveScene().Roots()[0]);
    // Destroy waits for the end of the frame, so the call before this has not shifted the roots
    // and index 1 is still Healthy.
    engine.Destroy(*engine.ActiveScene().Roots()[1]);
    Frames(1);

    // Two frames give two pairs of Frame and AfterFrame. Both probes must show this full list, so
    // an error skips neither the later entries of its own probe nor those of the other.
    const Journal life = {"Created", "Enabled",    "FirstFrame", "Frame",    "AfterFrame",
                          "Frame",   "AfterFrame", "Disabled",   "Destroyed"};
    Journal faulty, healthy;
    // Lines are sorted by their first character, so only the faulty probe's name may start with f.
    for (const std::string& line : journal) (line[0] == 'f' ? faulty : healthy).push_back(line);
    auto prefixed = [&](const std::string& prefix) {
        Journal out;
        for (const auto& e : life) out.push_back(prefix + e);
        return out;
    };
    EXPECT_THAT(faulty, ElementsAreArray(prefixed("f.")));
    EXPECT_THAT(healthy, ElementsAreArray(prefixed("h.")));
    // The hook is never erased and throws each time its entry runs: Frame and AfterFrame run
    // twice, the others once. For Frame the log must hold "boom in Frame" two times.
    const std::size_t times = (entry == "Frame" || entry == "AfterFrame") ? 2 : 1;
    EXPECT_EQ(log.Errors(), std::vector<std::string>(times, "boom in " + entry));
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, EscapedErrorTest,
                         ::testing::Values("Created", "Enabled", "FirstFrame", "Frame",
                                           "AfterFrame", "Disabled", "Destroyed"));

}  // namespace
}  // namespace engine::test
