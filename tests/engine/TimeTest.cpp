// Game time: the per-frame step, its clamp, and the fixed physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Feeds raw frame lengths to BeginFrame on a fresh Time and reads back the step it accepted, the
// running sum and the frame count. No engine is involved, so the clamp and the rounding of the sum
// are tested alone.
struct StepCase {
    float maxStep;  // 0: leave the default
    double step;
    float expectedDelta;
};

class TimeStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(TimeStepTest, AdvancesByTheFrameStepClampedToTheLargestStep) {
    const StepCase c = GetParam();
    Time time;
    if (c.maxStep > 0) time.SetMaxDeltaTime(c.maxStep);
    // An ordinary frame first, so the sum is not zero and the count ends at 2.
    time.BeginFrame(0.01);
    const double before = time.Now();
    time.BeginFrame(c.step);
    EXPECT_EQ(time.DeltaTime(), c.expectedDelta);
    EXPECT_NEAR(time.Now() - before, static_cast<double>(c.expectedDelta), 1e-7);
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_EQ(time.TimeSinceStart(), time.Now());
}

// The default limit cuts 1.0 and infinity to 1/3, while 0.05 is below 1/12 and passes unchanged.
// NaN fails every comparison, so it needs its own outcome, 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeStepTest,
    ::testing::Values(StepCase{0, 1.0 / 60, 1.0f / 60}, StepCase{0, 1.0, 1.0f / 3},
                      StepCase{1.0f / 12, 0.5, 0.083333336f}, StepCase{1.0f / 12, 0.05, 0.05f},
                      StepCase{0, -0.5, 0},  // the clock moved back: the frame takes no time
                      StepCase{0, std::numeric_limits<double>::infinity(), 1.0f / 3},
                      StepCase{0, std::numeric_limits<double>::quiet_NaN(), 0}));

TEST(TimeTest, TheFixedAndLargestStepsReadBackAsSet) {
    Time time;
    time.SetFixedDeltaTime(1.0f / 60);
    time.SetMaxDeltaTime(1.0f / 12);
    EXPECT_EQ(FloatText(time.FixedDeltaTime()), "0.016666668");
    EXPECT_EQ(FloatText(time.MaxDeltaTime()), "0.083333336");
}

TEST(TimeTest, SixtyHertzSumsStayOnTheFrameGrid) {
    Time time;
    // Twelve rounded steps may sum to slightly less than 0.2 and must still count as reached;
    // eleven are a whole step short and must not.
    for (int i = 0; i < 12; ++i) time.BeginFrame(1.0 / 60);
    EXPECT_TRUE(time.Reached(0.2));
    Time early;
    for (int i = 0; i < 11; ++i) early.BeginFrame(1.0 / 60);
    EXPECT_FALSE(early.Reached(0.2));
}

}  // namespace
}  // namespace engine
