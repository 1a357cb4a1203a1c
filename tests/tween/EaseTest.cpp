/*
 * Pins the shape of the easing curves by sampling EaseValue, which turns a fraction of time into a
 * fraction of progress. Arriving curves run from exactly 0 to exactly 1, with time outside that
 * range held at the nearer end; shake and punch come back to 0 instead. Between the ends the tests
 * compare single points with known values, mirror Out curves against In curves and look for
 * overshoot. Failures name a curve by its enum number, and the mirror test also depends on the
 * order of the enum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Shake and Punch are left out because they end at 0. A new curve is covered by the end checks
// only once it is added here.
constexpr Ease kArrivals[] = {
    Ease::Unset,       Ease::Linear,       Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,
    Ease::InCubic,     Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,      Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,
    Ease::OutSine,     Ease::InOutSine,    Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,
    Ease::InCirc,      Ease::OutCirc,      Ease::InOutCirc,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::InBack,       Ease::OutBack,    Ease::InOutBack,  Ease::InElastic,
    Ease::OutElastic,  Ease::InOutElastic, Ease::Spring,
};

TEST(Ease, ArrivingCurvesStartAtZeroAndEndExactlyAtOne) {
    for (Ease e : kArrivals) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 1.0f);
        EXPECT_EQ(EaseValue(e, -3), 0.0f);
        EXPECT_EQ(EaseValue(e, 7), 1.0f);
        // NaN compares false with everything, so a plain range check can let it through; it has to
        // count as the start.
        EXPECT_EQ(EaseValue(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Ease, ShakeAndPunchSwingAndSettleBackOnTheStart) {
    for (Ease e : {Ease::Shake, Ease::Punch}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 0.0f);
        // Both begin at 0, so a curve that swings to one side only leaves the other extreme at 0
        // and fails its bound.
        float lowest = 0, highest = 0;
        for (int i = 1; i < 100; ++i) {
            const float v = EaseValue(e, static_cast<float>(i) / 100);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        EXPECT_GT(highest, 0.5f);  // swings both ways
        EXPECT_LT(lowest, -0.2f);
    }
}

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, MidValuesFollowTheStandardCurves) {
    // Some by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, InExpo at 0.5 is 2 to the power
    // of -5 = 0.03125, and InBounce at 0.5 is 1 - 0.765625 = 0.234375.
    const Sample samples[] = {
        {Ease::Unset, 0.3f, 0.3f},           {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutCubic, 0.5f, 0.5f},      {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(static_cast<int>(s.ease));
        EXPECT_NEAR(EaseValue(s.ease, s.t), s.expected, 1e-5f);
    }
}

// Steps through the enum by threes, which holds only while each family stands in the order In,
// Out, InOut; a member put in between would pair the wrong curves. For the quadratic at 0.1, Out
// gives 0.19 and In at 0.9 gives 0.81, which add up to 1.
TEST(Ease, OutIsTheInCurvePlayedBackwards) {
    for (int first = static_cast<int>(Ease::InQuad); first <= static_cast<int>(Ease::InElastic);
         first += 3) {
        const auto in = static_cast<Ease>(first);
        const auto out = static_cast<Ease>(first + 1);
        for (float t : {0.1f, 0.37f, 0.8f})
            EXPECT_NEAR(EaseValue(out, t), 1 - EaseValue(in, 1 - t), 1e-5f) << first << " at " << t;
    }
}

TEST(Ease, BackAndSpringOvershootTheEnd) {
    // A curve that never passes 1 fails both bounds; OutBack is already near 1.088 at half time.
    float back = 0, spring = 0;
    for (int i = 1; i < 100; ++i) {
        back = std::max(back, EaseValue(Ease::OutBack, static_cast<float>(i) / 100));
        spring = std::max(spring, EaseValue(Ease::Spring, static_cast<float>(i) / 100));
    }
    EXPECT_GT(back, 1.05f);
    EXPECT_GT(spring, 1.1f);
}

}  // namespace
}  // namespace engine
