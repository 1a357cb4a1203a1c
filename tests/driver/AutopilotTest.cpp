#include "app/core/Autopilot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::AutopilotMode;
using app::ChooseLane;
using app::SeenThing;
using Kind = SeenThing::Kind;

constexpr float kHalf = 0.25f;
constexpr engine::Vec3 kCentre{0, 0, 0};

// An item in the left or right lane (x = ∓0.9), `ahead` units in front of the runner.
SeenThing ItemAt(Kind kind, bool left, float ahead) {
    const float x = left ? -0.9f : 0.9f;
    return {kind, x - 0.25f, x + 0.25f, ahead, ahead + 0.5f};
}

// A red wall across one side, as the track's barriers stand.
SeenThing WallAt(bool left, float ahead) {
    return left ? SeenThing{Kind::Deadly, -1.85f, -0.15f, ahead, ahead + 0.4f}
                : SeenThing{Kind::Deadly, 0.15f, 1.85f, ahead, ahead + 0.4f};
}

float Lane(AutopilotMode mode, const std::vector<SeenThing>& seen, engine::Vec3 at = kCentre) {
    return ChooseLane(mode, at, kHalf, seen);
}

TEST(Autopilot, RichModePrefersTheBetterItemAndAvoidsPoorOnes) {
    EXPECT_LT(Lane(AutopilotMode::Rich,
                   {ItemAt(Kind::Conditioner, true, 3), ItemAt(Kind::Shampoo, false, 3)}),
              -0.5f);
    EXPECT_GT(Lane(AutopilotMode::Rich,
                   {ItemAt(Kind::HairColour, true, 3), ItemAt(Kind::Shampoo, false, 3)}),
              0.5f);
    // Poor items on both sides: the middle passes between them.
    const float between =
        Lane(AutopilotMode::Rich, {ItemAt(Kind::Poor, true, 2), ItemAt(Kind::Poor, false, 2)},
             {-0.9f, 0, 0});
    EXPECT_GT(between, -0.65f + kHalf);
    EXPECT_LT(between, 0.65f - kHalf);
}

TEST(Autopilot, RichModeDodgesAWallOnlyWhenItIsClose) {
    const std::vector<SeenThing> farWall = {ItemAt(Kind::Conditioner, true, 1), WallAt(true, 6)};
    EXPECT_LT(Lane(AutopilotMode::Rich, farWall), -0.5f) << "takes the item first";

    const std::vector<SeenThing> closeWall = {ItemAt(Kind::Conditioner, true, 3), WallAt(true, 1)};
    const float lane = Lane(AutopilotMode::Rich, closeWall, {-0.9f, 0, 0});
    EXPECT_GT(lane - kHalf, -0.15f) << "clear of the wall, even for a better item behind it";
}

TEST(Autopilot, PoorModeGoesForPoorItemsAndMindsNothingElse) {
    EXPECT_GT(Lane(AutopilotMode::Poor, {ItemAt(Kind::Poor, false, 3),
                                         ItemAt(Kind::Conditioner, true, 3), WallAt(false, 1)}),
              0.5f);
}

TEST(Autopilot, StraightHoldsTheCentreAndModesHaveNames) {
    EXPECT_EQ(Lane(AutopilotMode::Straight, {ItemAt(Kind::Conditioner, true, 1)}, {-1, 0, 0}), 0);
    EXPECT_EQ(app::AutopilotModeNamed("poor"), AutopilotMode::Poor);
    EXPECT_EQ(app::AutopilotModeNamed("fast"), std::nullopt);
    EXPECT_STREQ(app::AutopilotModeName(AutopilotMode::Straight), "straight");
}

}  // namespace
