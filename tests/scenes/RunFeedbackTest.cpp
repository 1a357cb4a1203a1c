// What a run shows for what happens in it: the runner's moods through the run and the finale, the
// money's pop at the head for each pick-up, and the stars of a won run lit one after the other.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/RunMeter.h"
#include "scenes/game/RunnerMotion.h"
#include "scenes/game/hud/ResultCard.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using scenes::game::RunnerMotion;
using Mood = RunnerMotion::Mood;

TEST(RunnerMotion, TheMoodFollowsTheRunTheFinaleAndTheWin) {
    struct Case {
        bool gameOver, finale;
        float speed;
        bool walked, won;
        Mood mood;
    };
    for (const Case c : {
             Case{false, false, 0, false, false, Mood::Waiting},
             Case{false, false, 0.8f, false, false, Mood::Walking},
             Case{true, false, 0.8f, false, false, Mood::Still},  // hit a wall
             Case{true, true, 1, true, false, Mood::Walking},     // the finale's walk
             Case{true, true, 0, true, false, Mood::Cheering},    // the walk is over
             Case{true, true, 0, false, false, Mood::Still},      // refused at the gate
             Case{true, false, 0, true, true, Mood::Winning},
         }) {
        GameManager::isGameOver = c.gameOver;
        GameManager::finalPatchRuning = c.finale;
        EXPECT_EQ(RunnerMotion::MoodOf(c.speed, c.walked, c.won), c.mood)
            << c.gameOver << c.finale << c.speed << c.walked << c.won;
    }
    GameManager::isGameOver = false;
    GameManager::finalPatchRuning = false;
}

class RunFeedback : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(session.Run("pref set SelectedLevel int 0\nscene Game\nautopilot rich\n"), 0);
    }
    template <class T>
    T& Find() {
        T* found = session.Engine().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Frames until `done`, at most `frames` of them.
    template <class F>
    bool Until(F done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            EXPECT_EQ(session.Run("frames 1\n"), 0);
        }
        return done();
    }

    driver_test::Session session;
};

TEST_F(RunFeedback, EveryChangeOfTheMoneyPopsItsSignAtTheHead) {
    auto& meter = Find<RunMeter>();
    auto& runner = Find<PlayerBehaviorController>();
    ASSERT_EQ(session.Run("frames 5\n"), 0);
    const std::int32_t start = runner.currentPoint;
    ASSERT_TRUE(Until([&] { return runner.currentPoint != start; }, 60 * 30));
    const std::int32_t change = runner.currentPoint - start;
    ASSERT_EQ(session.Run("frames 2\n"), 0);
    ASSERT_TRUE(meter.pop);
    EXPECT_TRUE(meter.pop->Object().ActiveInHierarchy());
    EXPECT_EQ(meter.pop->text, RunMeter::PopText(change));
    EXPECT_EQ(RunMeter::PopText(1), "+1");
    EXPECT_EQ(RunMeter::PopText(-2), "-2");
    // Unless a later pick-up pops again, it is gone within a second.
    ASSERT_EQ(session.Run("seconds 1\n"), 0);
    if (runner.currentPoint == start + change) {
        EXPECT_FALSE(meter.pop->Object().ActiveInHierarchy()) << "faded and gone";
    }
}

TEST_F(RunFeedback, AWonRunsStarsLightOneAfterTheOther) {
    auto& panel = Find<GameCompleteUIPanel>();
    auto& card = Find<scenes::game::hud::ResultCard>();
    ASSERT_TRUE(Until([&] { return panel.Object().ActiveInHierarchy(); }, 60 * 90));
    ASSERT_EQ(session.Run("expect pref levelStars0 2\n"), 0) << "a careful run earns both";
    const auto lit = [&] {
        int n = 0;
        for (const auto& star : card.stars)
            n += star->color.r == scenes::game::hud::ResultCard::kStarOn.r &&
                 star->color.b == scenes::game::hud::ResultCard::kStarOn.b;
        return n;
    };
    EXPECT_EQ(lit(), 0) << "as the panel arrives";
    ASSERT_EQ(session.Run("seconds 0.55\n"), 0);
    EXPECT_EQ(lit(), 1);
    ASSERT_EQ(session.Run("seconds 0.4\n"), 0);
    EXPECT_EQ(lit(), 2);
}

}  // namespace
