// Scene loads by name: unknown names, loads asked from an enable step, and background loads held
// back at 0.9 until activation is allowed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Registers two scenes whose builders each make one probe, and starts every test inside a
// HomeScreen that is already running. The builders capture the fixture, so their probes write to
// the same journal the tests read.
class SceneLoadTest : public EngineFixture {
  protected:
    SceneLoadTest() {
        engine.Scenes().Add("HomeScreen", [this](Engine&) { AddProbe(Object("Home"), "home"); });
        engine.Scenes().Add("Game", [this](Engine&) { AddProbe(Object("Runner"), "runner"); });
        engine.LoadSceneNow("HomeScreen");
        // Gets the first frame over with and drops its notes, so later counts of home.Frame start
        // from zero.
        Frames(1);
        Take();
    }
};

struct UnknownCase {
    const char* how;
    // The way of asking for the load; each case passes the same unknown name through a different
    // call.
    std::function<void(Engine&)> load;
    friend std::ostream& operator<<(std::ostream& os, const UnknownCase& c) { return os << c.how; }
};

class UnknownSceneTest : public SceneLoadTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownSceneTest, LogsTheErrorAndKeepsTheCurrentScene) {
    GetParam().load(engine);
    Frames(5);
    EXPECT_THAT(log.Errors(), ElementsAre("Scene 'Gmae' couldn't be loaded because it has not "
                                          "been added to the build."));
    EXPECT_EQ(engine.ActiveSceneName(), "HomeScreen");
    // One Frame step for each of the five frames, and no Disabled step, shows that the old scene
    // was never taken down, not even for a moment.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "home.Frame"), 5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "home.Disabled"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnknownSceneTest,
    ::testing::Values(UnknownCase{"Immediate", [](Engine& e) { e.LoadScene("Gmae"); }},
                      UnknownCase{"Now", [](Engine& e) { e.LoadSceneNow("Gmae"); }},
                      UnknownCase{"Background", [](Engine& e) { (void)e.LoadSceneAsync("Gmae"); }}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(SceneLoadTest, ALoadAskedFromAnEnableStepReplacesTheSceneAtTheEndOfTheFrame) {
    engine.Scenes().Add("Consent", [this](Engine&) { AddProbe(Object("Consent"), "consent"); });
    engine.Scenes().Add("Redirect", [this](Engine&) {
        Probe& p = AddProbe(Object("Redirect"), "redirect");
        p.hooks["Enabled"] = [](Probe& self) { self.GetEngine().LoadScene("Consent"); };
    });
    engine.LoadScene("Redirect");
    // The switch happens at the end of this frame and enables the redirect probe, whose hook asks
    // for the next scene. That request is kept for the end of the following frame and is not
    // carried out inside the switch under way, so Redirect is active in between.
    Frames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "Redirect");
    Frames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "Consent");
    EXPECT_THAT(Take(), ::testing::Contains("consent.Enabled"));
}

TEST_F(SceneLoadTest, BackgroundLoadIsHeldAtNineTenthsUntilActivationIsAllowed) {
    auto load = engine.LoadSceneAsync("Game");
    // Set before any frame runs, so the load cannot activate by itself.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(load->progress);
        ASSERT_FALSE(load->IsDone());
    }
    // Progress grows by 0.3 a frame and stops at 0.9 from frame 3 on. The floats are compared
    // exactly.
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f));
    EXPECT_EQ(engine.ActiveSceneName(), "HomeScreen");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "home.Frame"), 6)
        << "the old scene runs on";

    load->allowSceneActivation = true;
    Take();
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    // The old scene gets its whole last frame before it is disabled and destroyed, and only then
    // is the new one built. The runner's first frame is left for the next tick.
    EXPECT_THAT(Take(), ElementsAre("home.Frame", "home.AfterFrame", "home.Disabled",
                                    "home.Destroyed", "runner.Created", "runner.Enabled"));
}

TEST_F(SceneLoadTest, ABuilderErrorIsLoggedAndTheObjectsMadeSoFarLive) {
    engine.Scenes().Add("Broken", [this](Engine&) {
        AddProbe(Object("Made"), "made");
        throw IndexError(3, 3);
    });
    engine.LoadScene("Broken");
    // The scene is built at the end of the first frame despite the error; the second gives the
    // surviving probe its FirstFrame.
    Frames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Broken");
    EXPECT_THAT(log.Errors(), ElementsAre("Building scene Broken failed: IndexOutOfRangeException: "
                                          "index 3 is outside an array of length 3"));
    EXPECT_THAT(Take(), ::testing::Contains("made.FirstFrame"));
}

}  // namespace
}  // namespace engine::test
