/*
 * Steps SmoothDamp at 60 frames a second and checks it against the exact spring, at its limits and
 * in its vector form, with the caller keeping the velocity between calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Smoothing.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// A critically damped spring from rest: x(t) = target * (1 - (1 + w t) e^(-w t)), w = 2 /
// smoothTime.
float Exact(float t, float smoothTime) {
    const float w = 2 / smoothTime;
    return 10 * (1 - (1 + w * t) * std::exp(-w * t));
}

TEST(Smoothing, FollowsACriticallyDampedSpringWithoutOvershoot) {
    float x = 0, v = 0, previous = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        x = SmoothDamp(x, 10, v, 0.5f, kFrame);
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 10);
        previous = x;
        // With w = 4 these are w t = 1 and 4, where the exact positions are about 2.64 and 9.08.
        if (frame == 15 || frame == 60) {
            EXPECT_NEAR(x, Exact(frame * kFrame, 0.5f), 0.05f) << frame;
        }
    }
}

TEST(Smoothing, NoTimeMeansNoChangeAndASpeedLimitHolds) {
    float v = 3;
    EXPECT_EQ(SmoothDamp(1, 10, v, 0.5f, 0), 1);
    EXPECT_EQ(v, 3);
    Vec3 vel{};
    // At 6 units a second one frame may cover at most 0.1, however far the target is.
    const Vec3 moved = SmoothDamp({0, 0, 0}, {100, 0, 0}, vel, 0.1f, kFrame, 6);
    EXPECT_LE(moved.x, 6 * kFrame + 1e-5f);
    EXPECT_GT(moved.x, 0);
}

TEST(Smoothing, TheVectorFormSettlesOnTheTarget) {
    Vec3 p{5, -5, 2}, vel{};
    // Five seconds, over 16 smooth times, leaves a remainder far below the tolerance.
    for (int i = 0; i < 300; ++i) p = SmoothDamp(p, {1, 2, 3}, vel, 0.3f, kFrame);
    EXPECT_NEAR(p.x, 1, 1e-3f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    EXPECT_NEAR(p.z, 3, 1e-3f);
}

}  // namespace
}  // namespace engine
