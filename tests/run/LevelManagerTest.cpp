/*
 * Checks how a level number becomes the run's difficulty, and when that difficulty takes effect.
 * The first tests call the calculation directly, on a manager that belongs to no scene. The next
 * ones check that the tuning and the track read the same stored level. The last ones load a scene
 * and look at the values that creating the manager leaves in the static GameManager fields, which
 * is why a test must set the level and any stale flags before it loads.
 */
#include "game/run/LevelManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioSource.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/run/GroundManager.h"
#include "game/run/LevelNumber.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

// One expected row for a level. The single chance stands for both probability fields, which move
// together here.
struct TuningCase {
    int level;
    int threshold;
    int chance;
    bool hiddenSides;
};

// The default bounds 8 and 2 and threshold 500 per level.
const TuningCase kTuning[] = {
    {0, 500, 8, false},  {1, 500, 7, false},  {2, 1000, 7, false}, {3, 1500, 6, false},
    {5, 2500, 5, false}, {7, 3500, 4, false}, {9, 4500, 3, false}, {10, 5000, 3, false},
    {11, 5500, 2, true}, {12, 6000, 2, true}, {13, 6500, 2, true},  // 1.5 is raised to the minimum
};

// The threshold is 500 times the level, but level 0 gets the 500 of one level. The chance starts
// at 8 and loses half a point per level, cut to a whole number: level 3 gives 6.5, so 6. At level
// 13 it would be 1.5, so the minimum of 2 holds. Hidden sides begin at level 11, not at 10.
TEST(LevelTuning, FollowsTheLevelNumberBetweenTheBounds) {
    const LevelManager manager;
    for (const TuningCase& c : kTuning) {
        SCOPED_TRACE(c.level);
        const LevelTuning t = manager.TuningFor(c.level);
        EXPECT_EQ(t.WinningThreshHold, c.threshold);
        EXPECT_EQ(t.probablity, c.chance);
        EXPECT_EQ(t.HideProbablity, c.chance);
        EXPECT_EQ(t.canStartHidePath, c.hiddenSides);
    }
}

TEST(LevelTuning, ReversedBoundsAndHugeThresholdsGiveDefinedValues) {
    LevelManager manager;
    manager.minRichProbablity = 5;
    manager.maxRichProbablity = 3;
    // The chance starts from the upper bound: 3 is below 5, so the lower bound wins.
    EXPECT_EQ(manager.TuningFor(0).probablity, 5);
    EXPECT_EQ(manager.TuningFor(0).HideProbablity, 5);
    // 16 times this is 16,000,000,000, far beyond 32 bits, so the threshold must stop at the
    // largest value and not wrap round to a low or negative one.
    manager.threshHoldPerLevel = 1'000'000'000;
    EXPECT_EQ(manager.TuningFor(16).WinningThreshHold, kInt32Max);
}

using LevelNumberTest = TrackTest;

// A negative stored level is played as level 0 and leaves a warning that quotes the number.
TEST_F(LevelNumberTest, FollowsTheLevelBeingPlayedWithoutACeiling) {
    const GroundManager ground;
    const LevelManager tuning;
    EXPECT_EQ(tuning.Level(), 0);  // nothing stored yet: the first level
    const struct {
        int stored;
        int level;
    } cases[] = {{0, 0},
                 {5, 5},
                 {16, 16},
                 {45, 45},  // difficulty goes on rising past the tuned levels
                 {kInt32Max, kInt32Max},
                 {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerData::SetInt("SelectedLevel", c.stored);
        EXPECT_EQ(tuning.Level(), c.level);
        EXPECT_EQ(ground.CurrentLevel(), c.level);
    }
    EXPECT_THAT(log.Warnings(), ::testing::Contains(::testing::HasSubstr("-3")));
}

class LevelManagerSceneTest : public TrackTest {
  protected:
    // The sound object is created before the level manager, so that it is there when the manager
    // asks for music on creation. The order of the two loop clips matters: index 1 is the level
    // music that the test expects.
    void LoadGame(bool withSound) {
        engine.Scenes().Add("Game", [this, withSound](engine::Engine& e) {
            if (withSound) {
                engine::GameObject& root = e.CreateObject("SoundManager");
                auto& sound = root.AddComponent<SoundManager>();
                sound.loop = e.CreateObject("loop", &root).AddComponent<engine::AudioSource>();
                sound.audio1Shot = e.CreateObject("fx", &root).AddComponent<engine::AudioSource>();
                sound.Other1Shot =
                    e.CreateObject("other", &root).AddComponent<engine::AudioSource>();
                sound.loopLocal =
                    e.CreateObject("brush", &root).AddComponent<engine::AudioSource>();
                sound.loopsounds = {engine::MakeClip("home", 2), engine::MakeClip("level", 2)};
            }
            e.CreateObject("LevelManager").AddComponent<LevelManager>();
        });
        engine.LoadSceneNow("Game");
    }
};

TEST_F(LevelManagerSceneTest, CreationStoresTheTuningReArmsTheFlagsAndStartsTheLevelMusic) {
    PlayerData::SetInt("SelectedLevel", 11);
    GameManager::isGameOver = true;        // as a lost run leaves it
    GameManager::finalPatchRuning = true;  // as a loss at the finale's gate leaves it
    LoadGame(true);
    EXPECT_TRUE(GameManager::isControllerOn);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_FALSE(GameManager::finalPatchRuning);
    // Level 11: 11 x 500 is 5500, and 8 less 5.5 is 2.5, cut to 2.
    EXPECT_EQ(GameManager::WinningThreshHold, 5500);
    EXPECT_EQ(GameManager::probablity, 2);
    EXPECT_EQ(GameManager::HideProbablity, 2);
    EXPECT_TRUE(GameManager::canStartHidePath);
    EXPECT_EQ(SoundManager::Instance->PlayingLoopIndex(), std::optional<int>(1));
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

// The missing sound manager costs exactly one logged error, and the tuning for level 3 is stored
// all the same. If the music came first and its error ended the step, the run would keep the old
// difficulty.
TEST_F(LevelManagerSceneTest, WithoutASoundManagerTheTuningIsStillStored) {
    PlayerData::SetInt("SelectedLevel", 3);
    LoadGame(false);
    EXPECT_EQ(GameManager::WinningThreshHold, 1500);
    EXPECT_EQ(GameManager::probablity, 6);
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("NullReferenceError")));
}

}  // namespace
