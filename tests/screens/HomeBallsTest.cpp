// The bouncing balls behind the home screen: they stay in view and keep moving for as long as
// the player looks, a wall hit sounds the ball thump, and a muted player hears no knock.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/balls/BallHome.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

class HomeBallsTest : public ScreensFixture {
  protected:
    void OpenHome() {
        Settings::isCCPA_GDPR(true);
        Open("HomeScreen");
        balls = engine.FindObjectsOfType<BallHome>(true);
    }
    std::vector<BallHome*> balls;
};

TEST_F(HomeBallsTest, TheBallsStayInViewKeepMovingAndThumpOnTheWalls) {
    OpenHome();
    ASSERT_GE(balls.size(), 3u);
    const engine::Camera* camera = engine.FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->orthographic);
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    // Two minutes: several speed top-ups and many bounces off walls and each other.
    for (int second = 0; second < 120; ++second) {
        Frames(60);
        for (BallHome* b : balls) {
            ASSERT_TRUE(b->Object().ActiveSelf()) << "put away at second " << second;
            const auto p = b->GetTransform().Position();
            ASSERT_LE(std::abs(p.x), halfWidth) << "second " << second;
            ASSERT_LE(std::abs(p.y), halfHeight) << "second " << second;
        }
    }
    for (BallHome* b : balls) {
        const auto* body = b->GetComponent<engine::Rigidbody2D>();
        EXPECT_GT(std::hypot(body->velocity.x, body->velocity.y), 1) << "still bouncing";
        EXPECT_GT(b->GetComponent<engine::AudioSource>()->PlaySerial(), 0u) << "its own knock";
    }
    EXPECT_EQ(SoundManager::Instance->LastOtherSound(), 4) << "the walls' thump";
}

TEST_F(HomeBallsTest, WithTheSoundsTurnedDownTheBallsKnockSilently) {
    Settings::soundVolume(0);
    OpenHome();
    ASSERT_FALSE(balls.empty());
    for (BallHome* b : balls) EXPECT_EQ(b->GetComponent<engine::AudioSource>()->Volume(), 0);
}

}  // namespace
}  // namespace screens_test
