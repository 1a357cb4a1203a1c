/*
 * Checks that a mover swings along a sine between its two points, first through PositionAt with
 * chosen times and then in a running scene, where the object's local position must match
 * PositionAt for the engine's current time.
 */
#include "game/run/MoverItem.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

// Compares with a tolerance, since sines of rounded multiples of pi do not land exactly on the end
// points.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(MoverItem, SwingsBetweenTheTwoPointsWithAPeriodOfTwoPiOverSpeed) {
    MoverItem mover;
    mover.Pos1 = {-2, 0, 1};
    mover.Pos2 = {2, 1, 1};
    constexpr double pi = std::numbers::pi;
    // The position is the midpoint plus half the span times sin(speed * seconds). At speed 1 and
    // pi / 2 the sine is 1, which gives Pos2; at 3 * pi / 2 it is -1, which gives Pos1. Speed 2
    // reaches Pos2 in half the time.
    const struct {
        float speed;
        double seconds;
        engine::Vec3 at;
    } cases[] = {
        {1, 0, {0, 0.5f, 1}},  // midway at the start
        {1, pi / 2, {2, 1, 1}},      {1, pi, {0, 0.5f, 1}},
        {1, 3 * pi / 2, {-2, 0, 1}}, {2, pi / 4, {2, 1, 1}},  // twice as fast
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        mover.speed = c.speed;
        ExpectNear(mover.PositionAt(c.seconds), c.at);
    }
}

using MoverItemSceneTest = TrackTest;

TEST_F(MoverItemSceneTest, FollowsTheTimeSinceStartEveryFrame) {
    engine::GameObject& parent = Object("patch");
    // The parent sits away from the origin, so writing the position in world space instead of
    // local space would fail the comparison below.
    parent.GetTransform().SetPosition({0, 0, 50});
    auto& mover = Object("saw", &parent).AddComponent<MoverItem>();
    mover.Pos2 = {4, 0, 0};
    Frames(30);
    const double now = engine.GetTime().TimeSinceStart();
    ExpectNear(mover.GetTransform().LocalPosition(), mover.PositionAt(now));
    EXPECT_GT(mover.GetTransform().LocalPosition().x, 2.0f);  // past the middle after half a second
}

}  // namespace
