// Script lines against a launched session in this process, where the engine can be looked at.
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using driver_test::Session;

// Runs script lines against a launched session and then looks at the engine itself: its input,
// frame count and components. Session::Run parses its text as a new script but acts on the same
// game, so screen size, frame step and failures carry over from one call to the next while line
// numbers start again at 1. Small components added to the scene record what the steps caused.
TEST(ScenarioRun, PointerAndScreenAreGivenInPixelsFromTheBottomLeft) {
    Session s;
    // The insets are top 100 and bottom 40, which leaves a safe height of 2000 - 100 - 40 = 1860
    // starting at y 40. Script fractions count Y from the top, so 0.1 becomes (1 - 0.1) * 2000 =
    // 1800 from the bottom.
    ASSERT_EQ(s.Run("screen 1000 2000 100 40\npointer down 0.25 0.1\n"), 0);
    const engine::Engine& e = s.Engine();
    EXPECT_EQ(e.screen.width, 1000);
    EXPECT_EQ(e.screen.height, 2000);
    EXPECT_FLOAT_EQ(e.screen.safeArea.y, 40);
    EXPECT_FLOAT_EQ(e.screen.safeArea.height, 1860);
    EXPECT_TRUE(e.input.pointerHeld);
    EXPECT_FLOAT_EQ(e.input.pointerPosition.x, 250);
    EXPECT_FLOAT_EQ(e.input.pointerPosition.y, 1800);
    ASSERT_EQ(e.input.touches.size(), 1u);

    ASSERT_EQ(s.Run("pointer move 1\n"), 0);
    EXPECT_TRUE(e.input.pointerHeld);
    EXPECT_FLOAT_EQ(e.input.pointerPosition.x, 1000);
    EXPECT_FLOAT_EQ(e.input.pointerPosition.y, 1000);  // Y defaults to the middle
    EXPECT_FLOAT_EQ(e.input.touches.at(0).position.x, 1000);

    // A move after the release must not bring the touch back.
    ASSERT_EQ(s.Run("pointer up\npointer move 0 0\n"), 0);
    EXPECT_FALSE(e.input.pointerHeld);
    EXPECT_TRUE(e.input.touches.empty());
}

// Records the frames on which space was down.
class SpaceProbe : public engine::Component {
  public:
    std::vector<std::int64_t> frames;
    void OnFrame() override {
        if (GetEngine().input.KeyDown(engine::Key::Space))
            frames.push_back(GetEngine().GetTime().FrameCount());
    }
};

TEST(ScenarioRun, KeyIsDownForTheNextFrameOnly) {
    Session s;
    auto& probe = s.Engine().CreateObject("Probe").AddComponent<SpaceProbe>();
    // With F as the frame count before the script, the first step ends at F + 1, the key is down
    // on F + 2 and the last frame is F + 4. That is why the probe must hold just now - 2.
    ASSERT_EQ(s.Run("frames 1\nkey space\nframes 3\n"), 0);
    const std::int64_t now = s.Engine().GetTime().FrameCount();
    EXPECT_EQ(probe.frames, (std::vector<std::int64_t>{now - 2}));
}

TEST(ScenarioRun, SecondsLandOnTheFrameTheStepsAddUpTo) {
    Session s;
    const std::int64_t start = s.Engine().GetTime().FrameCount();
    ASSERT_EQ(s.Run("seconds 0.5\n"), 0);
    // Half a second at 60 frames a second is 30 frames; rounding in the sum of 1/60 steps must not
    // add or lose one.
    EXPECT_EQ(s.Engine().GetTime().FrameCount() - start, 30);
    ASSERT_EQ(s.Run("dt 0.25\nseconds 1\n"), 0);
    // The new step of 0.25 s makes one second 4 frames, so the total is 30 + 4 = 34.
    EXPECT_EQ(s.Engine().GetTime().FrameCount() - start, 34);
}

// Target for the buttons: tap looks a button up by the name of the method it calls, here Op.
class Clicks : public engine::Component {
  public:
    int count = 0;
    void Op() { ++count; }
};

TEST(ScenarioRun, TapClicksTheFirstActiveInteractableButtonCallingTheOperation) {
    Session s;
    engine::Engine& e = s.Engine();
    struct Candidate {
        bool active, interactable;
    };
    // The first two each fail one condition. The last two both qualify, so the fourth shows that a
    // tap stops at the first match.
    const Candidate candidates[] = {{false, true}, {true, false}, {true, true}, {true, true}};
    std::vector<Clicks*> targets;
    for (const Candidate& c : candidates) {
        engine::GameObject& o = e.CreateObject("Button");
        auto& clicks = o.AddComponent<Clicks>();
        auto& button = o.AddComponent<engine::ui::Button>();
        button.AddListener(ENGINE_BIND(&clicks, Clicks::Op));
        button.interactable = c.interactable;
        o.SetActive(c.active);
        targets.push_back(&clicks);
    }
    ASSERT_EQ(s.Run("tap Op\n"), 0);
    EXPECT_EQ(targets[0]->count + targets[1]->count + targets[3]->count, 0);
    EXPECT_EQ(targets[2]->count, 1);

    // Run returns the failures of the whole session; 1 here also confirms that the earlier tap
    // added none.
    EXPECT_EQ(s.Run("tap Other\n"), 1);
    EXPECT_NE(
        s.Output().find("FAIL: 1 tap Other -- got no active, interactable button calls Other"),
        std::string::npos)
        << s.Output();
}

TEST(ScenarioRun, ExpectationsReportWhatTheyFound) {
    Session s;
    s.Run(
        "pref set Ratio float 0.1\npref set Name string Ann\n"
        "expect pref Ratio 0.1\nexpect pref Ratio 0.2\nexpect pref Name ann\n"
        "expect pref Missing absent\nexpect pref Name absent\n"
        "expect shown-prefix \"TRESS\"\nexpect not-shown \"TRESS RUN\"\n"
        "expect log-prefix \"Is sound enabled\"\nexpect log \"Is sound\"\n");
    const std::string out = driver_test::WithoutLogs(s.Output());
    EXPECT_EQ(out.substr(0, out.find("FAIL: 11")),
              "ok: 3 expect pref Ratio 0.1\n"
              "FAIL: 4 expect pref Ratio 0.2 -- got float 0.1\n"
              "FAIL: 5 expect pref Name ann -- got string \"Ann\"\n"
              "ok: 6 expect pref Missing absent\n"
              "FAIL: 7 expect pref Name absent -- got string \"Ann\"\n"
              "ok: 8 expect shown-prefix \"TRESS\"\n"
              "FAIL: 9 expect not-shown \"TRESS RUN\" -- got texts [\"TRESS RUN\",\"Grow it. "
              "Colour it. Spend it.\",\"Loading\"]\n"
              "ok: 10 expect log-prefix \"Is sound enabled\"\n");
    // How many lines the launch logged depends on the services present; the report names the count.
    EXPECT_NE(out.find("FAIL: 11 expect log \"Is sound\" -- got none of "), std::string::npos)
        << out;
}

}  // namespace
