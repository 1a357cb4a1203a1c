// The per-frame calls reach only the classes that override them, still in creation order, still
// gated by the first frame, and a component switched on during a walk is reached in that walk when
// it comes later in creation order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

using DispatchTest = EngineFixture;

// Classes that each take one per-frame call, and write it down.
class FrameOnly : public Component {
  public:
    FrameOnly(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void OnFrame() override {
        journal.push_back(name + ".Frame");
        if (onFrame) onFrame();
    }
    Journal& journal;
    std::string name;
    std::function<void()> onFrame;
};
class AfterOnly : public Component {
  public:
    AfterOnly(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void OnAfterFrame() override { journal.push_back(name + ".AfterFrame"); }
    Journal& journal;
    std::string name;
};
class FrameOutOfReach : public Component {
  private:
    void OnFrame() override {}
};
class Quiet : public Component {};
class QuietDerived : public FrameOnly {
  public:
    using FrameOnly::FrameOnly;
};

static_assert(FrameCallsOf<Quiet>() == 0);
static_assert(FrameCallsOf<FrameOnly>() == kFrameCall);
static_assert(FrameCallsOf<QuietDerived>() == kFrameCall);  // inherited from its own base
static_assert(FrameCallsOf<AfterOnly>() == kAfterFrameCall);
static_assert(FrameCallsOf<FrameOutOfReach>() & kFrameCall);  // private: still called

TEST_F(DispatchTest, EachCallGoesToItsClassesInCreationOrderAfterTheFirstFrame) {
    Object("A").AddComponent<AfterOnly>(journal, "a");
    Object("Q").AddComponent<Quiet>();
    Object("B").AddComponent<FrameOnly>(journal, "b");
    Object("C").AddComponent<QuietDerived>(journal, "c");
    Object("D").AddComponent<AfterOnly>(journal, "d");
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("b.Frame", "c.Frame", "a.AfterFrame", "d.AfterFrame"));
}

TEST_F(DispatchTest, AComponentSwitchedOnDuringTheWalkIsReachedWhenItComesLater) {
    GameObject& early = Object("Early");
    early.AddComponent<FrameOnly>(journal, "early");
    auto& first = Object("First").AddComponent<FrameOnly>(journal, "first");
    GameObject& late = Object("Late");
    late.AddComponent<FrameOnly>(journal, "late");
    Frames(1);
    Take();

    early.SetActive(false);
    late.SetActive(false);
    first.onFrame = [&] {
        early.SetActive(true);  // before it in creation order: next frame
        late.SetActive(true);   // after it: this frame
    };
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("first.Frame", "late.Frame"));
    first.onFrame = nullptr;
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("early.Frame", "first.Frame", "late.Frame"));
}

TEST_F(DispatchTest, HiddenShownAndDestroyedComponentsLeaveAndRejoinTheirList) {
    GameObject& a = Object("A");
    a.AddComponent<FrameOnly>(journal, "a");
    GameObject& b = Object("B");
    b.AddComponent<FrameOnly>(journal, "b");
    Frames(2);
    Take();

    a.SetActive(false);
    Frames(1);
    a.SetActive(true);
    a.SetActive(false);
    a.SetActive(true);  // listed once, however often it is shown
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("b.Frame", "a.Frame", "b.Frame"));

    engine.Destroy(a);
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Frame", "b.Frame", "b.Frame"));
}

}  // namespace
}  // namespace engine::test
