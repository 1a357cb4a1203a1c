// The "Game" scene as the level's code finds it: the runner, the track's patches and the finale,
// built by the scene's builder in a launched session, and the loss at the finale's gate.
#include "scenes/game/GameScene.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/run/FinalPatch.h"
#include "game/run/FinalSection.h"
#include "game/run/GameManager.h"
#include "game/run/Ground.h"
#include "game/run/GroundManager.h"
#include "game/run/GroundPatch.h"
#include "game/run/Item.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/PlayerController.h"
#include "game/run/TriggerCaller.h"
#include "game/run/WealthTier.h"
#include "game/run/finalBody.h"
#include "scenes/game/EndPatch.h"
#include "scenes/game/LevelTable.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

class GameSceneTest : public ::testing::Test {
  protected:
    // The first level, given the frames to lay its track and paint its stripes.
    void SetUp() override {
        ASSERT_EQ(session.Run("pref set SelectedLevel int 0\nscene Game\nframes 40\n"), 0);
    }

    template <class T>
    T& Find() {
        T* found = session.Engine().FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    driver_test::Session session;
};

TEST_F(GameSceneTest, TheRunnerIsWiredAsTheRunAndTheFinaleExpect) {
    auto& controller = Find<PlayerController>();
    EXPECT_EQ(controller.speedWalk.size(), 7u) << "one stride per wealth tier";
    ASSERT_TRUE(controller.camGame);
    engine::GameObject& model = controller.Object().Child(0);
    auto* runner = model.GetComponent<PlayerBehaviorController>();
    ASSERT_NE(runner, nullptr) << "the model is the root's first child";
    EXPECT_EQ(controller.Object().GetComponent<TriggerCaller>()->playerBehavior.Get(), runner);
    for (const char* parameter : {"Speed", "Rich", "Win"})
        EXPECT_TRUE(runner->anim->HasParameter(parameter)) << parameter;
    for (const Outfit* outfit :
         {&runner->belowNormalOutFit, &runner->normalOutFit, &runner->belowRichOutFit,
          &runner->richOutFit, &runner->busniessOutFit, &runner->billingOutFit})
        EXPECT_FALSE(outfit->empty());
    EXPECT_FALSE(runner->mustOnObjects.empty());
    EXPECT_GE(runner->trails.size(), 1u);
    EXPECT_EQ(runner->currentPoint, 7) << "26 % of the first level's threshold of 27";
}

TEST_F(GameSceneTest, PatchesHoldEightToTenSlotsOnTwoSidesAndTheFinaleItsStripes) {
    const auto patches = session.Engine().FindObjectsOfType<GroundPatch>(true);
    ASSERT_EQ(patches.size(), 10u);
    for (const GroundPatch* patch : patches) {
        EXPECT_GE(patch->allItems.size(), 8u);
        EXPECT_LE(patch->allItems.size(), 10u);
        const auto* ground = patch->Object().GetComponent<Ground>();
        ASSERT_NE(ground, nullptr);
        EXPECT_TRUE(ground->LeftPath && ground->RightPatch);
        for (const auto& item : patch->allItems) {
            EXPECT_EQ(item->objects.size(), 3u);
            EXPECT_GE(item->poorObjects.size(), 2u);
        }
    }
    const auto& builder = Find<GroundManager>();
    EXPECT_EQ(builder.Patches.size(), 3u);

    auto& finale = Find<FinalPatch>();
    const scenes::game::FinaleValues values = scenes::game::ValuesForLevel(0).finale;
    EXPECT_FLOAT_EQ(finale.totalWayMoneyCount,
                    static_cast<float>(2 + values.stripes * (values.stripes - 1)));
    engine::GameObject& carrier = finale.section->Object();
    EXPECT_EQ(&carrier, &*finale.objectMove);
    ASSERT_EQ(carrier.ChildCount(), 1u) << "the runner's model becomes the second child";
    EXPECT_FALSE(carrier.Child(0).GetComponent<engine::Camera>()->Enabled());
    int figures = 0;
    session.Engine().ForEachObject([&](engine::GameObject& o) {
        if (o.tag == "Spend" && o.Child(1).GetComponent<finalBody>()) ++figures;
        return true;
    });
    EXPECT_EQ(figures, values.figures);
}

// More money than the way can take: the finale refuses the runner at the gate.
TEST_F(GameSceneTest, MoneyAboveTheWaysCapacityLosesAtTheGate) {
    auto& finale = Find<FinalPatch>();
    auto& runner = Find<PlayerBehaviorController>();
    runner.currentPoint = static_cast<std::int32_t>(finale.totalWayMoneyCount) + 1;
    engine::Transform& root = Find<PlayerController>().GetTransform();
    root.SetPosition(finale.GetTransform().Position() + engine::Vec3{0, 0, scenes::game::kFinishZ});
    EXPECT_EQ(session.Run("frames 3\nexpect shown \"TryAgian\"\n"), 0) << session.Output();
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_TRUE(GameManager::finalPatchRuning);
    EXPECT_TRUE(finale.cuple->GetComponent<engine::Animator>()->GetBool("AC_0"));
}

// A run that loses its last money says so on the lose card, as a wall says it was a wall.
TEST_F(GameSceneTest, TheLoseCardTellsWhatEndedTheRun) {
    auto& runner = Find<PlayerBehaviorController>();
    runner.currentPoint = 0;
    runner.moneyLose();
    EXPECT_EQ(session.Run("seconds 5.5\n"
                          "expect shown \"TryAgian\"\n"
                          "expect shown \"YOUR MONEY RAN OUT\"\n"
                          "expect not-shown \"YOU RAN INTO A WALL\"\n"),
              0)
        << session.Output();
}

TEST(GameLevelTable, EveryLevelsWayHoldsTheStartAndTwiceATwoStarGain) {
    float lastStep = 0;
    for (std::int32_t level = 0; level < scenes::game::kTunedLevels; ++level) {
        SCOPED_TRACE(level);
        const scenes::game::LevelValues values = scenes::game::ValuesForLevel(level);
        const std::int32_t threshold = values.threshHoldPerLevel * std::max(level, 1);
        const int stripes = values.finale.stripes;
        const float twoStars = 5 * values.moneyPerTierStep;
        // A run that gained twice what two stars take still walks the way instead of losing at
        // the gate.
        EXPECT_GE(static_cast<float>(2 + stripes * (stripes - 1)),
                  static_cast<float>(WealthTier::StartingMoney(threshold)) + 2 * twoStars);
        EXPECT_GE(values.moneyPerTierStep, 1.0f);
        EXPECT_GT(values.finale.figures, 0);
        lastStep = values.moneyPerTierStep;
    }
    // Past the table the last row stays; the level number goes on raising the threshold.
    const scenes::game::LevelValues past = scenes::game::ValuesForLevel(45);
    EXPECT_EQ(past.threshHoldPerLevel,
              scenes::game::ValuesForLevel(scenes::game::kTunedLevels - 1).threshHoldPerLevel);
    EXPECT_EQ(past.moneyPerTierStep, lastStep);
}

}  // namespace

namespace {

// From level 12 a patch may hide a side: the gap it leaves shows, with the stumbles in it.
TEST(GameSceneGaps, AHiddenSideLeavesAVisibleGapInItsPlace) {
    driver_test::Session session;
    ASSERT_EQ(session.Run("pref set SelectedLevel int 13\nscene Game\nframes 60\n"), 0);
    int hidden = 0;
    for (const Ground* ground : session.Engine().FindObjectsOfType<Ground>(true)) {
        engine::GameObject& patch = ground->Object();
        for (const auto& [side, gapName] :
             {std::pair{ground->LeftPath, "LeftGap"}, std::pair{ground->RightPatch, "RightGap"}}) {
            engine::GameObject* gap = nullptr;
            for (std::size_t i = 0; i < patch.ChildCount(); ++i)
                if (patch.Child(i).name == gapName) gap = &patch.Child(i);
            ASSERT_NE(gap, nullptr);
            EXPECT_EQ(gap->ActiveSelf(), !side->ActiveSelf()) << patch.name << " " << gapName;
            hidden += side->ActiveSelf() ? 0 : 1;
        }
    }
    EXPECT_GT(hidden, 0) << "half the patches of such a level hide a side";
}

}  // namespace
