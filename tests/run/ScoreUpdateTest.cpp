// The win: score, reward and stars at once, progress and the result panel three seconds later.
#include <gtest/gtest.h>

#include <limits>

#include "game/playerdata/PlayerData.h"
#include "tests/run/HudFixture.h"

namespace run_test {
namespace {

using ScoreUpdateTest = HudFixture;

// The fifth is an integer division that drops the fraction toward zero: 57 gives 57 + 11 = 68, 4
// gives 4 + 0, and -57 mirrors to -68. Sums beyond the 32-bit range must stop at its ends instead
// of wrapping.
TEST(ScoreUpdateRewardTest, RewardIsTheScorePlusATruncatedFifthAtTheRateStuckAtTheLimits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t score, rate, reward;
    };
    // The order of the steps shows at rate 4: 12 pays (12 + 2) * 4 = 56, whereas taking the fifth
    // after multiplying would pay 48 + 9 = 57.
    for (const Case c :
         {Case{57, 1, 68}, Case{4, 1, 4}, Case{0, 1, 0}, Case{5, 1, 6}, Case{130, 1, 156},
          Case{-57, 1, -68}, Case{kMax, 1, kMax}, Case{kMin, 1, kMin},
          // At the game scene's rate: the fifth is taken of the score, then the sum is paid.
          Case{12, 4, 56}, Case{4, 4, 16}, Case{kMax / 2, 4, kMax}, Case{-57, 4, -272},
          // A rate below one pays as one.
          Case{57, 0, 68}, Case{57, -3, 68}})
        EXPECT_EQ(ScoreUpdate::RewardFor(c.score, c.rate), c.reward) << c.score << " " << c.rate;
}

TEST(ScoreUpdateStarsTest, StarsFollowTheWealthTier) {
    using W = welthStatus;
    struct Case {
        W tier;
        std::int32_t stars;
    };
    // The last two values lie outside the enum and must land on the nearest end, 0 or 2 stars.
    for (const Case c : {Case{W::Poor, 0}, Case{W::BelowNormal, 0}, Case{W::Normal, 1},
                         Case{W::Rich, 1}, Case{W::Business, 2}, Case{W::Bling, 2},
                         Case{static_cast<W>(-3), 0}, Case{static_cast<W>(40), 2}})
        EXPECT_EQ(ScoreUpdate::StarsFor(c.tier), c.stars) << static_cast<int>(c.tier);
    EXPECT_EQ(ScoreUpdate::StarsKey(0), "levelStars0");
    EXPECT_EQ(ScoreUpdate::StarsKey(12), "levelStars12");
}

TEST_F(ScoreUpdateTest, WinSetsTheTextsAndStarsAtOnceAndOpensThePanelThreeSecondsLater) {
    struct Case {
        std::int32_t money;
        const char *score, *panelScore, *reward;
    };
    // The panel texts pad to two digits and group thousands, while the running score text stays
    // plain. For 1234 the reward is 1234 + 246 = 1480.
    for (const Case c :
         {Case{57, "57", "Score : 57", "Reward :68"}, Case{4, "4", "Score : 04", "Reward :04"},
          Case{1234, "1234", "Score : 1,234", "Reward :1,480"}}) {
        // Each round stores Level as 1, so without this wipe the next round's check for a missing
        // Level would fail.
        engine.Prefs().DeleteAll();
        StartLevel();
        Win(c.money);
        EXPECT_EQ(hud.controller->score, c.money);
        EXPECT_EQ(hud.controller->scoreText->text, c.score);
        EXPECT_EQ(hud.controller->LevelPanelscoreText->text, c.panelScore);
        EXPECT_EQ(hud.resultPanel->rewardTxt->text, c.reward);
        // The default of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(engine.Prefs().GetInt("levelStars0", -1), 0) << "Poor, and no level stored";
        EXPECT_EQ(engine.Prefs().GetInt("Level", -1), -1);

        // The two waits bracket the delay: nothing has opened at 2.95 s, and by 3.05 s the panel
        // is up, control is off and Level is stored.
        Seconds(2.95);
        EXPECT_FALSE(Shown(hud.resultPanel->Object()));
        EXPECT_TRUE(GameManager::isControllerOn);
        Seconds(0.1);
        EXPECT_TRUE(Shown(hud.resultPanel->Object()));
        EXPECT_EQ(hud.resultPanel->TitleTxt->text, "Comlete");
        EXPECT_TRUE(Shown(*hud.resultPanel->X2Panel));
        EXPECT_FALSE(GameManager::isControllerOn);
        EXPECT_EQ(engine.Prefs().GetInt("Level", -1), 1);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ScoreUpdateTest, ProgressGrowsOnlyFromTheFrontierWhileStarsAreRewrittenOnEveryWin) {
    PlayerData::SetInt("SelectedLevel", 3);
    PlayerData::SetInt("Level", 3);
    GameManager::welthStatus = welthStatus::Bling;
    StartLevel();
    Win(20);
    Seconds(3.1);
    EXPECT_EQ(engine.Prefs().GetInt("Level", -1), 4);
    EXPECT_EQ(engine.Prefs().GetInt("levelStars3", -1), 2);

    // This run builds on the Level of 4 left by the first one. Level 1 lies behind that, so
    // progress stays, yet its stars drop from 2 to 0 because a worse result overwrites a better
    // one.
    PlayerData::SetInt("SelectedLevel", 1);
    PlayerData::SetInt("levelStars1", 2);
    GameManager::welthStatus = welthStatus::Poor;
    StartLevel();
    Win(20);
    Seconds(3.1);
    EXPECT_EQ(engine.Prefs().GetInt("Level", -1), 4);
    EXPECT_EQ(engine.Prefs().GetInt("levelStars1", -1), 0);
}

TEST_F(ScoreUpdateTest, LeavingBeforeThePanelOpensRecordsNothing) {
    StartLevel();
    Win(30);
    // The scene changes while the panel's delay is pending. The four seconds outlast that delay,
    // so a step that survived the change would show as a stored Level or a logged error.
    engine.LoadSceneNow("HomeScreen");
    Seconds(4);
    EXPECT_EQ(engine.Prefs().GetInt("Level", -1), -1);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace run_test
