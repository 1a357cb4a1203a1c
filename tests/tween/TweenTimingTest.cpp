// When tweens write: duration, delay, the frame a tween starts on, loop modes and pass counts.
#include <vector>

#include "tests/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenTiming = TweenFixture;

// Started between frames, the tween counts its whole first frame: 15 of 30 frames give 12 x 0.25 /
// 0.5 = 6. Updates stay at 30 afterwards because the finished tween is removed.
TEST_F(TweenTiming, OncePassWritesEachFrameAndLandsExactlyOnTheEnd) {
    GameObject& o = Object("o");
    int updates = 0, completions = 0;
    Tweens()
        .MoveLocalZ(o, 12, 0.5f)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completions; })
        .Start();
    Frames(15);
    EXPECT_NEAR(o.GetTransform().LocalPosition().z, 6, 1e-4);
    Frames(14);
    EXPECT_EQ(completions, 0);
    Frames(1);  // 30 x 1/60 = 0.5 s
    EXPECT_EQ(o.GetTransform().LocalPosition().z, 12.0f);
    EXPECT_EQ(completions, 1);
    Frames(5);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(Tweens().Count(), 0u);
}

// The starting frame itself adds no elapsed time, so the 0.2 s delay ends 12 frames later. That
// frame makes the first update at progress 0, where the scale still reads 2.
TEST_F(TweenTiming, ATweenStartedInAFrameCountsFromThatFrame) {
    GameObject& o = Object("o");
    Probe& p = AddProbe(o, "p");
    int updates = 0;
    p.hooks["FirstFrame"] = [&](Probe&) {
        Tweens().MoveLocalZ(o, 12, 0).Start();  // no duration: set at once
        Tweens()
            .Scale(o, {1.1f, 1.1f, 0}, 0.5f)
            .SetDelay(0.2f)
            .OnUpdate([&] { ++updates; })
            .Start();
    };
    Frames(1);  // the first frame
    EXPECT_EQ(o.GetTransform().LocalPosition().z, 12.0f);
    Frames(5);
    o.GetTransform().SetLocalScale(2);  // changed during the delay: the tween starts from here
    Frames(6);
    EXPECT_EQ(updates, 0);  // 11 frames = 0.183 s after the first frame
    Frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 2, 1e-5);
    Frames(30);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.1f, 1e-5);
    EXPECT_EQ(o.GetTransform().LocalScale().z, 0.0f);
}

// Checkpoints must ascend, because the test advances by the difference from the previous one.
struct Checkpoint {
    int frame;  // frames since the start, 30 per pass
    float x;
};

struct LoopCase {
    const char* name;
    LoopMode mode;
    std::vector<Checkpoint> checkpoints;
};

// A pass shows its end value for one frame before the next begins: at frame 30 Restart reads 1,
// not 0, and at 31 it reads 1/30, while ping-pong turns back to 29/30.
TEST_F(TweenTiming, LoopModesRepeatAsTheyShould) {
    const float step = 1.0f / 30;  // one frame of a 0.5 s pass
    const LoopCase cases[] = {
        {"once", LoopMode::Once, {{15, 0.5f}, {30, 1}, {45, 1}}},
        {"ping-pong",
         LoopMode::PingPong,
         {{15, 0.5f}, {30, 1}, {31, 1 - step}, {45, 0.5f}, {60, 0}, {61, step}, {90, 1}}},
        {"restart", LoopMode::Restart, {{15, 0.5f}, {30, 1}, {31, step}, {45, 0.5f}, {60, 1}}},
        {"unset restarts", LoopMode::Unset, {{30, 1}, {31, step}, {60, 1}, {61, step}}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeating tweens of earlier cases are not stopped, so each case moves its own object.
        GameObject& o = Object(c.name);
        Tweens().MoveLocalX(o, 1, 0.5f).SetLoop(c.mode).Start();
        int frame = 0;
        for (const Checkpoint& cp : c.checkpoints) {
            Frames(cp.frame - frame);
            frame = cp.frame;
            EXPECT_NEAR(LocalX(o), cp.x, 1e-4) << "frame " << cp.frame;
        }
    }
}

// Each direction is one pass: two passes of 30 frames end at frame 60, back at 0, and the turn at
// frame 30 reports no completion.
TEST_F(TweenTiming, APassCountEndsARepeatingTween) {
    GameObject& o = Object("o");
    int completions = 0;
    Tweens()
        .MoveLocalX(o, 1, 0.5f)
        .SetLoop(LoopMode::PingPong)
        .SetPasses(2)
        .OnComplete([&] { ++completions; })
        .Start();
    Frames(59);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LocalX(o), 0.0f);
    Frames(10);
    EXPECT_EQ(LocalX(o), 0.0f);
}

TEST_F(TweenTiming, ALongFrameEndsAtMostOnePassAndKeepsTheOvershoot) {
    GameObject& o = Object("o");
    Tweens().MoveLocalX(o, 1, 0.1f).SetLoop(LoopMode::Restart).Start();
    engine.Tick(0.25);  // two and a half passes
    EXPECT_EQ(LocalX(o), 1.0f);
    engine.Tick(0.01);  // the carried 0.05 s (the rest of the backlog is dropped) plus 0.01 s
    // 0.06 / 0.1 = 0.6. With no carry x would be 0.1; with the full 0.15 s overshoot another pass
    // would end at 1.
    EXPECT_NEAR(LocalX(o), 0.6f, 1e-4);
}

// Each bad value gives its own warning, and the tween still lands in the first frame.
TEST_F(TweenTiming, BadTimesFromSceneDataCountAsZero) {
    GameObject& o = Object("o");
    Tweens().MoveLocalX(o, 5, std::numeric_limits<float>::quiet_NaN()).SetDelay(-1).Start();
    Frames(1);
    EXPECT_EQ(LocalX(o), 5.0f);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

// InQuad squares the progress, so halfway gives 0.5 x 0.5 = 0.25 instead of the default 0.5.
TEST_F(TweenTiming, EaseShapesTheWay) {
    GameObject& o = Object("o");
    Tweens().MoveLocalX(o, 1, 0.5f).SetEase(Ease::InQuad).Start();
    Frames(15);
    EXPECT_NEAR(LocalX(o), 0.25f, 1e-4);
}

}  // namespace
}  // namespace engine::test
