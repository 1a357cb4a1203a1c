/*
 * Drives the runner through a level by putting tagged triggers in its way and then reads its
 * money, hair strands, pulses, sounds and the static GameManager flags. Items change the money and
 * the hair; going below zero or touching a deadly obstacle ends the run as lost, and the finish
 * hands it to the finale. Those flags outlive a level, so tests set the ones they depend on before
 * LoadLevel. Effects spread over time, such as pulses and the game-over event, are checked only
 * after enough frames have run.
 */
#include "game/run/PlayerBehaviorController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Errors.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/run/Anti.h"
#include "tests/run/RunnerFixture.h"

namespace {

using run_test::kPoorSpeed;
using run_test::kSkins;
using run_test::RunnerFixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

constexpr int kGameOverFrames = 300;  // 5 s at 60 Hz

// Adds a counter of game-over events to the runner's level, so that tests can tell when the event
// comes and that it comes once.
class PlayerBehaviorControllerTest : public RunnerFixture {
  protected:
    PlayerBehaviorControllerTest()
        : gameOver_(GameManager::RunEndCallback::Lambda([this] { ++gameOvers; })) {
        GameManager::RegisterOnGameOver(gameOver_);
    }
    // The callback captures this fixture, while the registration is held by the static
    // GameManager. Left registered, it would write to a destroyed object in the next test that
    // loses a run. The callback is kept as a member because the same one must be handed back here.
    ~PlayerBehaviorControllerTest() override { GameManager::DeRegisterOnGameOver(gameOver_); }

    // Names come in child order and the comparisons depend on that order. Each child's own switch
    // is read, whatever the state of its parent.
    [[nodiscard]] std::vector<std::string> VisibleOutfitPieces() const {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < model->ChildCount(); ++i)
            if (model->Child(i).ActiveSelf()) shown.push_back(model->Child(i).name);
        return shown;
    }
    // Returns -1 when no such sound has been played yet, so a comparison with a real index fails
    // cleanly.
    [[nodiscard]] static int LastSound() {
        return SoundManager::Instance->LastOtherSound().value_or(-1);
    }

    // The controller stops and the run is over at once; the game-over event comes 5 s later.
    void ExpectLosing() {
        // Call this straight after the losing contact. The frames are counted from there: none of
        // the first 299 may raise the event and the 300th must, so any frame run in between would
        // shift the result.
        EXPECT_FALSE(GameManager::isControllerOn);
        EXPECT_TRUE(GameManager::isGameOver);
        Frames(kGameOverFrames - 1);
        EXPECT_EQ(gameOvers, 0);
        Frames(1);
        EXPECT_EQ(gameOvers, 1);
    }

    int gameOvers = 0;

  private:
    GameManager::RunEndCallback gameOver_;
};

// ---- start of the run ----

TEST_F(PlayerBehaviorControllerTest, StartsWithAQuarterOfTheThresholdAndMore) {
    struct Case {
        std::int32_t threshold;
        std::int32_t money;
    };
    const Case cases[] = {{500, 130}, {1000, 260}, {0, 0}, {3, 0}, {-500, -130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        // The threshold is set before loading because the runner takes its starting money from it.
        // The figures are 26 per cent cut to a whole number: 500 gives 130, and 3 gives 0.78, so
        // 0. A negative threshold is not raised to zero.
        GameManager::WinningThreshHold = c.threshold;
        GameManager::CurrentMoney = 77;  // left by an earlier run
        LoadLevel();
        EXPECT_EQ(runner->pointTheshold, c.threshold);
        EXPECT_EQ(runner->currentPoint, c.money);
        EXPECT_EQ(GameManager::CurrentMoney, 77) << "not touched until the money changes";
    }
}

TEST_F(PlayerBehaviorControllerTest, OutfitOfTheSelectedSkin) {
    struct Case {
        std::int32_t skin;
        float rich;
        std::vector<std::string> shown;
        bool error;
    };
    const std::vector<Case> cases = {
        {0, 0.26f, {"Outfit0", "Skin", "Hair"}, false},
        {1, 0.26f, {"Outfit1", "Skin", "Hair"}, false},
        {2, 0.4f, {"Outfit2", "Skin", "Hair"}, false},
        {3, 0.6f, {"Outfit3", "Skin", "Hair"}, false},
        {4, 0.8f, {"Outfit4", "Skin", "Hair"}, false},
        {5, 1.0f, {"Outfit5", "Skin", "Hair"}, false},
        {7, 1.4f, {"Skin", "Hair"}, true},
        {-1, 0.26f, {"Skin", "Hair"}, true},
    };
    // The blend value is 0.2 times the skin number, but not below 0.26: skin 3 gives 0.6, skins 0
    // and 1 both give 0.26, and skin 7 goes on to 1.4. A number without an outfit logs one error
    // and still leaves the skin and hair visible. Errors add up over the cases, hence the
    // difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        PlayerData::selectedSkin(c.skin);
        const std::size_t errors = Errors().size();
        LoadLevel();
        Frames(1);
        EXPECT_FLOAT_EQ(animator->GetFloat("Rich"), c.rich);
        EXPECT_THAT(VisibleOutfitPieces(), ElementsAreArray(c.shown));
        EXPECT_EQ(Errors().size() - errors, c.error ? 1u : 0u);
    }
}

// ---- items ----

TEST_F(PlayerBehaviorControllerTest, PoorItemsUntilTheMoneyRunsOut) {
    LoadLevel();
    ASSERT_EQ(runner->currentPoint, 130);
    // Each poor item costs 1, so 130 of them bring the money to exactly 0. That is still a running
    // game; only the next item, which takes it to -1, loses the run.
    for (int i = 0; i < 130; ++i) {
        engine::GameObject& item = Meet("MakePoor");
        ASSERT_FALSE(item.ActiveSelf());
    }
    EXPECT_EQ(runner->currentPoint, 0);
    EXPECT_EQ(GameManager::CurrentMoney, 0);
    EXPECT_TRUE(GameManager::isControllerOn);
    EXPECT_EQ(LastSound(), 3);

    Meet("MakePoor");
    EXPECT_EQ(runner->currentPoint, -1);
    EXPECT_EQ(GameManager::CurrentMoney, -1);
    ExpectLosing();
}

TEST_F(PlayerBehaviorControllerTest, PoorItemCutsEveryStrandAndGivesTwoPulses) {
    LoadLevel();
    SetStrands({0.5f, 0.5f, 0.5f});
    const std::size_t before = Pulses();
    Meet("MakePoor");
    EXPECT_THAT(Strands(), Pointwise(FloatEq(), {0.4f, 0.4f, 0.4f}));
    // Half a second lets both pulses play out before they are counted.
    Frames(30);
    EXPECT_EQ(Pulses() - before, 2u);
}

TEST_F(PlayerBehaviorControllerTest, RichItemsPayGrowOrColour) {
    const engine::Color pink{1, 0.4f, 0.7f, 1};
    struct Case {
        const char* name;
        RichItemType type;
        std::int32_t step;
        std::int32_t gain;
        float growth;
        bool recolours;
    };
    const Case cases[] = {
        {"shampoo pays half a step, nothing at step 1", RichItemType::Shampoo, 1, 0, 0.1f, false},
        {"shampoo at step 3", RichItemType::Shampoo, 3, 1, 0.1f, false},
        {"conditioner pays a step", RichItemType::conditioner, 1, 1, 0.1f, false},
        {"conditioner at step 3", RichItemType::conditioner, 3, 3, 0.1f, false},
        {"hair colour only colours", RichItemType::hairColor, 1, 0, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step is the amount per item. Shampoo pays half of it in whole numbers, so 1 gives 0
        // and 3 gives 1, while conditioner pays all of it.
        GameManager::amountPerItem = c.step;
        // The -7 shows whether the shared money was written at all. Shampoo at step 1 gains
        // nothing but still stores 130, whereas hair colour leaves the -7 alone.
        GameManager::CurrentMoney = -7;  // left by an earlier run
        LoadLevel();
        const engine::Color before = hair->color;
        const std::size_t pulses = Pulses();
        engine::GameObject& item = Meet("MakeRich", c.type, pink);
        EXPECT_FALSE(item.ActiveSelf());
        EXPECT_EQ(LastSound(), 2);
        EXPECT_EQ(runner->currentPoint, 130 + c.gain);
        EXPECT_EQ(GameManager::CurrentMoney, c.recolours ? -7 : 130 + c.gain);
        // A freshly loaded level has three strands at 0.5, so growth is measured from there.
        EXPECT_THAT(Strands(), Pointwise(FloatEq(), std::vector<float>(3, 0.5f + c.growth)));
        EXPECT_EQ(hair->color, c.recolours ? pink : before);
        EXPECT_EQ(runner->CurrenthairColor, c.recolours ? pink : before);
        Frames(30);
        EXPECT_EQ(Pulses() - pulses, c.recolours ? 1u : 0u);
    }
}

// The first strand is the gate, read again before each strand.
TEST_F(PlayerBehaviorControllerTest, HairStepsStopOnceTheFirstStrandIsFull) {
    struct Case {
        const char* name;
        std::vector<float> before;
        std::vector<bool> steps;  // canRemove of each step, in order
        std::vector<float> after;
    };
    const std::vector<Case> cases = {
        {"growth carries the first past full",
         {0.95f, 0.95f, 0.95f},
         {false},
         {1.05f, 0.95f, 0.95f}},
        {"then nothing changes",
         {0.95f, 0.95f, 0.95f},
         {false, false, true},
         {1.05f, 0.95f, 0.95f}},
        {"a cut under full", {0.5f, 0.5f, 0.5f}, {true}, {0.4f, 0.4f, 0.4f}},
        {"full hair is not cut", {1.0f, 0.3f, 0.3f}, {true}, {1.0f, 0.3f, 0.3f}},
        {"short first strand lets the others grow",
         {0.2f, 1.5f, 0.8f},
         {false},
         {0.3f, 1.6f, 0.9f}},
    };
    LoadLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStrands(c.before);
        // With three strands at 0.95, the first grows to 1.05 and closes the gate before the
        // second is reached, so the others stay at 0.95. A first strand at 0.2 only gets to 0.3,
        // so the rest grow too, even the one already at 1.5. Cuts pass the same gate, which is why
        // a first strand at exactly 1.0 blocks them.
        for (bool canRemove : c.steps) runner->AddRemoveHairs(canRemove);
        EXPECT_THAT(Strands(), Pointwise(FloatEq(), c.after));
    }
}

TEST_F(PlayerBehaviorControllerTest, NoStrandsFailsBeforeThePoorItemCosts) {
    LoadLevel();
    runner->trails.clear();
    // Called directly, the step throws to the test and logs nothing. The same failure during a
    // contact is logged instead, which accounts for the single error below. The money stays at 130
    // because the hair is cut before the cost is taken.
    EXPECT_THROW(runner->AddRemoveHairs(false), engine::IndexError);
    engine::GameObject& item = Meet("MakePoor");
    EXPECT_FALSE(item.ActiveSelf()) << "hidden before the error";
    EXPECT_EQ(runner->currentPoint, 130);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(GameManager::isGameOver);
}

// A broken item is the scene's error: logged, what was hidden stays hidden, and the run goes on.
TEST_F(PlayerBehaviorControllerTest, BrokenItemsAreErrorsAndTheRunGoesOn) {
    LoadLevel();
    // A poor item's trigger without its link, then a rich item's root without its Item.
    const auto broken = [this](const char* tag, bool linked) -> engine::GameObject& {
        engine::GameObject& item = engine.CreateObject("Broken");
        engine::GameObject& trigger = engine.CreateObject("Trigger", &item);
        trigger.tag = tag;
        trigger.AddComponent<engine::BoxCollider>().isTrigger = true;
        if (linked) trigger.AddComponent<CollectableItem>().parent = item;
        Frames(1);
        return item;
    };
    // The link tells the runner which object to hide. Without it nothing can be hidden, so this
    // item stays visible, while the rich one has its link and disappears before its missing part
    // is noticed.
    EXPECT_TRUE(broken("MakePoor", false).ActiveSelf());
    EXPECT_EQ(runner->currentPoint, 130);
    EXPECT_FALSE(broken("MakeRich", true).ActiveSelf()) << "hidden before the error";
    EXPECT_EQ(runner->currentPoint, 130);
    EXPECT_EQ(Errors().size(), 2u);

    // A sound item after the two broken ones still pays its step of 1, from 130 to 131.
    Meet("MakeRich", RichItemType::conditioner);
    EXPECT_EQ(runner->currentPoint, 131);
}

TEST_F(PlayerBehaviorControllerTest, CollectAgainReappliesTheColourWithAPulse) {
    LoadLevel();
    const engine::Color colour = runner->CurrenthairColor;
    // White differs from the runner's current colour, so the check below can only pass if the
    // colour was applied again.
    hair->color = engine::Color::White();
    const std::size_t before = Pulses();
    runner->moneyCollect();
    runner->moneyCollect();
    EXPECT_EQ(hair->color, colour);
    Frames(30);
    EXPECT_EQ(Pulses() - before, 2u);
}

// The finale's spending step: no pulse, no sound, and no defeat below zero.
TEST_F(PlayerBehaviorControllerTest, FinaleSpendingCutsAndPaysOnly) {
    // A threshold of 0 means starting with no money, so a single step already goes below zero. The
    // same balance after a poor item would lose the run.
    GameManager::WinningThreshHold = 0;
    LoadLevel();
    const std::size_t pulses = Pulses();
    runner->LoseFinalhairs();
    EXPECT_EQ(runner->currentPoint, -1);
    EXPECT_EQ(GameManager::CurrentMoney, -1);
    EXPECT_THAT(Strands(), Pointwise(FloatEq(), {0.4f, 0.4f, 0.4f}));
    // One frame more than the game-over delay, so an event wrongly started by the spending would
    // have arrived.
    Frames(kGameOverFrames + 1);
    EXPECT_EQ(Pulses(), pulses);
    EXPECT_FALSE(SoundManager::Instance->LastOtherSound().has_value());
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_EQ(gameOvers, 0);
}

// ---- end of the run ----

TEST_F(PlayerBehaviorControllerTest, DeathStopsAtOnceAndLosesFiveSecondsLater) {
    LoadLevel();
    Meet("Death");
    ExpectLosing();
}

// The finish hands over to the finale one frame later; contacts of that frame still count, later
// ones (a deadly obstacle included) are ignored.
TEST_F(PlayerBehaviorControllerTest, FinishHandsOverToTheFinaleAFrameLater) {
    LoadLevel();
    const std::size_t pulses = Pulses();
    // Both items are made before any frame runs, so the runner meets them in the same frame. Using
    // Meet for each would spread them over separate frames and the poor item would no longer
    // count.
    MakeItem("Finish");
    MakeItem("MakePoor");
    Frames(1);
    EXPECT_EQ(runner->currentPoint, 129) << "the same frame still counts";
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_TRUE(GameManager::isControllerOn);

    Frames(1);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_FALSE(GameManager::isControllerOn);
    EXPECT_TRUE(GameManager::finalPatchRuning) << "the finale started";

    engine::GameObject& late = Meet("Death");
    Meet("MakePoor");
    EXPECT_TRUE(late.ActiveSelf());
    EXPECT_EQ(runner->currentPoint, 129);
    // A full second beyond the game-over delay: the ignored obstacle must not have started a
    // countdown either.
    Frames(kGameOverFrames + 60);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(Pulses() - pulses, 3u + 2u) << "a success, and the failure of the poor item";
}

// ---- walk animation ----

TEST_F(PlayerBehaviorControllerTest, WalkSpeedFollowsTheControllerOutsideTheFinale) {
    LoadLevel();
    Hold();
    Frames(2);
    // The animation runs at half the runner's speed.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f * kPoorSpeed);

    struct Case {
        bool finale;
        float speed;
        float expected;
    };
    const Case cases[] = {{false, 3.0f, 1.5f}, {false, 0.0f, 0.0f}, {true, 3.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finale);
        GameManager::finalPatchRuning = c.finale;
        // Reset for each case, so a value left by the one before cannot pass for a result. In the
        // finale the speed passed in is ignored and the 1.0 stays, where 3.0 would otherwise give
        // 1.5.
        animator->SetFloat("Speed", 1.0f);  // as the finale sets it
        runner->onPressChanege(true, c.speed);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c.expected);
    }
}

TEST_F(PlayerBehaviorControllerTest, DisabledRunnerStopsListening) {
    LoadLevel();
    Hold();
    Frames(2);
    model->SetActive(false);
    // No walk sets 9, so it works as a marker: a runner still listening to the release would
    // overwrite it.
    animator->SetFloat("Speed", 9);
    Release();
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 9);
}

// ---- Anti ----

TEST_F(PlayerBehaviorControllerTest, AntiGrabsOnlyAtTheCutSceneTrigger) {
    LoadLevel();
    engine::GameObject& thief = engine.CreateObject("Thief");
    // The thief and each cue share this position, so they overlap and the contact comes without
    // anything moving.
    thief.GetTransform().SetPosition({10, 0, 0});
    // This animator is the thief's and hides the fixture's own of the same name, which belongs to
    // the runner.
    auto& animator = thief.AddComponent<engine::Animator>();
    animator.AddParameter("Grab", engine::AnimatorParameterType::Bool);
    thief.AddComponent<engine::BoxCollider>();
    thief.AddComponent<Anti>();
    for (const char* tag : {"MakeRich", "Finish", "PlayCutScene"}) {
        SCOPED_TRACE(tag);
        // The grab is never taken back here, so the check allows for a value that was already set.
        // With the cut-scene cue last, the first two tags must leave it false.
        const bool before = animator.GetBool("Grab");
        engine::GameObject& cue = engine.CreateObject("Cue");
        cue.tag = tag;
        cue.GetTransform().SetPosition({10, 0, 0});
        cue.AddComponent<engine::BoxCollider>().isTrigger = true;
        Frames(1);
        EXPECT_EQ(animator.GetBool("Grab"), before || std::string(tag) == "PlayCutScene");
        // Switched off so that the next tag is tested alone and not together with this cue.
        cue.SetActive(false);
    }
}

}  // namespace
