/*
 * Checks how the autopilot picks a sideways position from the things seen ahead, and how the
 * average hand picks one with human flaws. ChooseLane gets all it needs as arguments, so those
 * tests hand it a list and look at which side the answer falls on. AverageHand keeps its last
 * decision between calls to Steer, so there the times passed in matter as well. Seeds are fixed
 * and flaws are set to 0 or 1, so the outcomes do not hang on chance.
 */
#include "app/core/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/core/AverageHand.h"

namespace {

using app::AutopilotMode;
using app::ChooseLane;
using app::SeenThing;
using Kind = SeenThing::Kind;

// Half the runner's width: at lane x the body covers x - 0.25 to x + 0.25, which the clearance
// checks below add or subtract.
constexpr float kHalf = 0.25f;
constexpr engine::Vec3 kCentre{0, 0, 0};

// An item in the left or right lane (x = ∓0.9), `ahead` units in front of the runner.
SeenThing ItemAt(Kind kind, bool left, float ahead) {
    // The left item covers x -1.15..-0.65 and the right one 0.65..1.15, so a lane beyond 0.5
    // either way means the runner goes for that side.
    const float x = left ? -0.9f : 0.9f;
    return {kind, x - 0.25f, x + 0.25f, ahead, ahead + 0.5f};
}

// A red wall across one side, as the track's barriers stand.
SeenThing WallAt(bool left, float ahead) {
    // A wall ends 0.15 short of the centre line. With a half width of 0.25, the runner's middle
    // must be past 0.10 on the other side to clear it.
    return left ? SeenThing{Kind::Deadly, -1.85f, -0.15f, ahead, ahead + 0.4f}
                : SeenThing{Kind::Deadly, 0.15f, 1.85f, ahead, ahead + 0.4f};
}

float Lane(AutopilotMode mode, const std::vector<SeenThing>& seen, engine::Vec3 at = kCentre) {
    return ChooseLane(mode, at, kHalf, seen);
}

TEST(Autopilot, RichModePrefersTheBetterItemAndAvoidsPoorOnes) {
    // Together the two checks fix an order: conditioner beats shampoo, and shampoo beats hair
    // colour. The better item changes sides, so a fixed leaning to one side would fail.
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
    // Clear of both items means between -0.65 + 0.25 = -0.4 and 0.65 - 0.25 = 0.4. The runner
    // starts at -0.9, in line with the left item, so holding its lane would fail.
    EXPECT_GT(between, -0.65f + kHalf);
    EXPECT_LT(between, 0.65f - kHalf);
}

TEST(Autopilot, RichModeDodgesAWallOnlyWhenItIsClose) {
    // The item at 1 comes well before the wall at 6, which leaves time to take it and then move
    // over.
    const std::vector<SeenThing> farWall = {ItemAt(Kind::Conditioner, true, 1), WallAt(true, 6)};
    EXPECT_LT(Lane(AutopilotMode::Rich, farWall), -0.5f) << "takes the item first";

    const std::vector<SeenThing> closeWall = {ItemAt(Kind::Conditioner, true, 3), WallAt(true, 1)};
    // Starts in the wall's path, so the answer has to be a real move, to beyond 0.10.
    const float lane = Lane(AutopilotMode::Rich, closeWall, {-0.9f, 0, 0});
    EXPECT_GT(lane - kHalf, -0.15f) << "clear of the wall, even for a better item behind it";
}

TEST(Autopilot, PoorModeGoesForPoorItemsAndMindsNothingElse) {
    // The right side has a wall nearer than the poor item, and the left a better item, yet the
    // answer is still right.
    EXPECT_GT(Lane(AutopilotMode::Poor, {ItemAt(Kind::Poor, false, 3),
                                         ItemAt(Kind::Conditioner, true, 3), WallAt(false, 1)}),
              0.5f);
}

TEST(Autopilot, StraightHoldsTheCentreAndModesHaveNames) {
    // Neither the item on the left nor the runner's own place at x = -1 pulls the answer off 0.
    EXPECT_EQ(Lane(AutopilotMode::Straight, {ItemAt(Kind::Conditioner, true, 1)}, {-1, 0, 0}), 0);
    EXPECT_EQ(app::AutopilotModeNamed("poor"), AutopilotMode::Poor);
    EXPECT_EQ(app::AutopilotModeNamed("fast"), std::nullopt);
    EXPECT_STREQ(app::AutopilotModeName(AutopilotMode::Straight), "straight");
}

}  // namespace

// ---- the average hand ----

using app::AverageHabits;
using app::AverageHand;

// Habits with every flaw switched off but the ones a case turns on.
AverageHabits Flawless() {
    AverageHabits h;
    h.reactionSeconds = 0.25;
    h.reactionSpread = 0;
    // These are chances and a spread, so zero makes the hand choose as carefully as Rich mode
    // would in these cases.
    h.missItem = h.missWall = h.wrongChoice = h.aimSpread = 0;
    return h;
}

TEST(AverageHand, ReactsOnlyAfterItsReactionTime) {
    AverageHand hand(1, Flawless());
    const std::vector<SeenThing> right = {ItemAt(Kind::Conditioner, false, 3)};
    const std::vector<SeenThing> left = {ItemAt(Kind::Conditioner, true, 3)};
    EXPECT_GT(hand.Steer(kCentre, kHalf, right, 0.0), 0.5f);
    // The first decision was at 0.0 and holds for 0.25 s, so at 0.2 the changed view is not yet
    // acted on. At exactly 0.25 it is.
    EXPECT_GT(hand.Steer(kCentre, kHalf, left, 0.2), 0.5f) << "still on its first decision";
    EXPECT_LT(hand.Steer(kCentre, kHalf, left, 0.25), -0.5f) << "decided again";
}

TEST(AverageHand, OverlooksItemsTakesPoorOnesForGoodButNeverMissesAGap) {
    // Of the same kind as a poor item, but 1.25 wide and 9.5 long where an item is 0.5 by 0.5.
    const SeenThing gap{Kind::Poor, -1.85f, -0.6f, 0.5f, 10};  // a hidden side's gap
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*flaw)(AverageHabits&);
        std::vector<SeenThing> seen;
        bool goesLeft;
    };
    const Case cases[] = {
        {"flawless: the careful choice",
         [](AverageHabits&) {},
         {ItemAt(Kind::Conditioner, true, 3), ItemAt(Kind::Poor, false, 3)},
         true},
        {"every item overlooked: nothing draws it",
         [](AverageHabits& h) { h.missItem = 1; },
         {ItemAt(Kind::Conditioner, true, 3)},
         false},
        {"a poor item taken for a good one",
         [](AverageHabits& h) { h.wrongChoice = 1; },
         {ItemAt(Kind::Poor, true, 3), ItemAt(Kind::Shampoo, false, 4)},
         true},
        {"a gap is neither overlooked nor mistaken",
         [](AverageHabits& h) { h.missItem = h.wrongChoice = 1; },
         {gap, ItemAt(Kind::Shampoo, true, 3)},
         false},
    };
    for (const Case& c : cases) {
        AverageHabits habits = Flawless();
        // A chance of 1 makes the flaw certain, so the result does not depend on the seed given to
        // the hand.
        c.flaw(habits);
        AverageHand hand(3, habits);
        const float lane = hand.Steer(kCentre, kHalf, c.seen, 0);
        // Not going left covers both staying in the middle, as when every item is overlooked, and
        // going right.
        EXPECT_EQ(lane < -0.5f, c.goesLeft) << c.what << ": " << lane;
    }
}

TEST(AverageHand, ItsAimStaysOnTheTrackAndTheModeHasAName) {
    AverageHabits habits = Flawless();
    // An error this size would often carry the aim far past 1.35 if it were not limited.
    habits.aimSpread = 5;  // wildly off
    AverageHand hand(9, habits);
    for (int i = 0; i < 20; ++i) {
        // The calls are one reaction time apart, so each makes a new decision with a new error:
        // twenty aims, from 0 to 4.75 s. With nothing in view, the error alone moves the lane.
        const float lane = hand.Steer(kCentre, kHalf, {}, 0.25 * i);
        EXPECT_LE(std::abs(lane), 1.35f);
    }
    EXPECT_EQ(app::AutopilotModeNamed("average"), AutopilotMode::Average);
}
