// The flat world: bodies moved by their velocity, trigger areas entered once, and solid volumes
// that bounce a ball and report each impact once, with the normal seen from each side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Physics2DTest : public EngineFixture {
  protected:
    // A ball of radius 0.5 with a weightless body.
    Rigidbody2D& Ball(Vec2 at, Vec2 velocity) {
        GameObject& o = Object("ball");
        o.tag = "Ball";
        o.GetTransform().SetPosition({at.x, at.y, 0});
        o.AddComponent<CircleCollider2D>().bounciness = 1;
        auto& body = o.AddComponent<Rigidbody2D>();
        body.velocity = velocity;
        body.gravityScale = 0;
        o.AddComponent<ContactRecorder>(heard, "ball");
        return body;
    }
    BoxCollider2D& Wall(std::string name, Vec2 at, Vec2 size, bool trigger = false) {
        GameObject& o = Object(name);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        o.AddComponent<ContactRecorder>(heard, name);
        return box;
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(Physics2DTest, ABodyMovesByItsVelocityAndAfterASetOne) {
    Rigidbody2D& ball = Ball({0, 0}, {1, 0});
    Frames(60);
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.0f, 1e-3);
    ball.velocity = {0, -2};  // the layout screens set it to steer a ball
    Frames(30);
    EXPECT_NEAR(ball.GetTransform().Position().y, -1.0f, 1e-3);
}

TEST_F(Physics2DTest, EnteringATriggerAreaIsReportedOnceToBoth) {
    Ball({0, 0}, {3, 0});
    Wall("offscreen", {2, 0}, {1, 4}, true);
    Frames(19);  // a gap of 1 at 3 units per second closes on frame 20
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Frames(20);  // and it passes through: a trigger does not push
    EXPECT_THAT(TakeHeard(), ElementsAre("ball<-offscreen()", "offscreen<-ball(Ball)"));
}

TEST_F(Physics2DTest, ABallBouncesBetweenWallsAndEachImpactIsReportedOnce) {
    Rigidbody2D& ball = Ball({0, 0}, {6, 0});
    Wall("right", {2, 0}, {1, 10});
    Wall("left", {-2, 0}, {1, 10});
    Frames(12);  // 0.2 s: hits the right wall (gap 1 at 6 units per second)
    EXPECT_THAT(TakeHeard(), ElementsAre("ball<-right()", "right<-ball(Ball)"));
    EXPECT_LT(ball.velocity.x, 0);
    EXPECT_NEAR(ball.velocity.x, -6, 1e-3);  // bounciness 1 keeps the speed
    const auto& seen = ball.GetComponent<ContactRecorder>()->collisions;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].normal.x, 1.0f);  // from the ball towards the wall
    EXPECT_NEAR(seen[0].relativeVelocity.x, -6, 1e-3);

    Frames(30);  // crosses to the left wall, not yet back
    EXPECT_THAT(TakeHeard(), ElementsAre("ball<-left()", "left<-ball(Ball)"));
}

TEST_F(Physics2DTest, ABallRestingOnTheFloorCollidesOnce) {
    Rigidbody2D& ball = Ball({0, 1}, {0, 0});
    ball.gravityScale = 1;
    ball.GetComponent<CircleCollider2D>()->bounciness = 0;
    Wall("floor", {0, -0.5f}, {10, 1});
    Frames(120);
    EXPECT_THAT(TakeHeard(), ElementsAre("ball<-floor()", "floor<-ball(Ball)"));
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(Physics2DTest, AHiddenBallTakesNoPart) {
    Rigidbody2D& ball = Ball({0, 0}, {0, 0});
    Wall("offscreen", {0, 0}, {4, 4}, true);
    ball.Object().SetActive(false);
    Frames(3);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(ball.GetTransform().Position().x, 0.0f);
}

}  // namespace
}  // namespace engine::test
