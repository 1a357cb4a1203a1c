// Components that may sleep out of focus get no every-frame call while their object lies outside
// the engine's focus, are called again from the frame the focus reaches them, and keep their place
// in creation order among the others; without a focus every one is called.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Sleepy : public Component {
  public:
    static constexpr bool kSleepsOutOfFocus = true;
    Sleepy(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void OnFrame() override { journal.push_back(name); }
    Journal& journal;
    std::string name;
};
class Awake : public Sleepy {
  public:
    static constexpr bool kSleepsOutOfFocus = false;
    using Sleepy::Sleepy;
};

class FocusSleepTest : public EngineFixture {
  protected:
    template <class T>
    GameObject& At(std::string name, float z) {
        GameObject& o = Object(name);
        o.GetTransform().SetPosition({0, 0, z});
        o.AddComponent<T>(journal, name);
        return o;
    }
    Journal OneFrame() {
        journal.clear();
        Frames();
        return journal;
    }
};

TEST_F(FocusSleepTest, OnlyWhatLiesInFocusIsCalledInCreationOrder) {
    At<Sleepy>("near", 5);
    At<Sleepy>("far", 100);
    At<Awake>("always", 100);
    At<Sleepy>("behind", -50);
    Frames();  // first frames
    EXPECT_THAT(OneFrame(), ElementsAre("near", "far", "always", "behind"));

    engine.SetFocus({0, 20});
    EXPECT_THAT(OneFrame(), ElementsAre("near", "always"));
    engine.SetFocus({90, 110});  // the focus moves on: the far one wakes, the near one sleeps
    EXPECT_THAT(OneFrame(), ElementsAre("far", "always"));
    engine.SetFocus({-60, 200});
    EXPECT_THAT(OneFrame(), ElementsAre("near", "far", "always", "behind"));
    engine.SetFocus({1000, 1001});
    EXPECT_THAT(OneFrame(), ElementsAre("always"));
    engine.ClearFocus();
    EXPECT_THAT(OneFrame(), ElementsAre("near", "far", "always", "behind"));
}

TEST_F(FocusSleepTest, ASleeperDisabledOrDestroyedIsNeverWokenAndOneMovedIntoFocusWakes) {
    GameObject& hidden = At<Sleepy>("hidden", 100);
    GameObject& gone = At<Sleepy>("gone", 100);
    GameObject& mover = At<Sleepy>("mover", 100);
    Frames();
    engine.SetFocus({0, 20});
    EXPECT_THAT(OneFrame(), IsEmpty());
    hidden.SetActive(false);
    engine.Destroy(gone);
    Frames();
    engine.SetFocus({90, 110});
    EXPECT_THAT(OneFrame(), ElementsAre("mover"));
    hidden.SetActive(true);
    EXPECT_THAT(OneFrame(), ElementsAre("hidden", "mover"));
    mover.GetTransform().SetPosition({0, 0, std::nanf("")});  // nowhere: never in focus
    engine.SetFocus({-1e30f, 1e30f});
    EXPECT_THAT(OneFrame(), ElementsAre("hidden"));
}

TEST_F(FocusSleepTest, ACatchUpCallsTheSleepersOnceAndLeavesThemAsleep) {
    At<Sleepy>("near", 5);
    At<Sleepy>("far", 100);
    At<Sleepy>("farther", 200);
    Frames();
    engine.SetFocus({0, 20});
    EXPECT_THAT(OneFrame(), ElementsAre("near"));
    journal.clear();
    engine.CatchUpSleepers();
    EXPECT_THAT(journal, ElementsAre("far", "farther"));
    EXPECT_THAT(OneFrame(), ElementsAre("near"));
}

}  // namespace
}  // namespace engine::test
