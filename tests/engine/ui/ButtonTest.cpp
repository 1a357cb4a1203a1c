// Buttons: listeners bound in the scene run before those added by code; clearing the code's
// listeners leaves the scene's in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Writes through a pointer into the fixture's list, so scene and code listeners share one record
// and their relative order can be compared.
struct Screen {
    std::vector<std::string>* calls;
    void PlayButton() { calls->push_back("scene:PlayButton"); }
    void Back() { calls->push_back("scene:Back"); }
};

class ButtonTest : public EngineFixture {
  protected:
    ButtonTest() : button(Object("Button").AddComponent<ui::Button>()) {}
    // The callback captures the fixture by pointer and the name by copy, so it must not run after
    // the fixture is gone.
    Callback<> Code(std::string name) {
        return Callback<>::Lambda([this, name] { calls.push_back("code:" + name); });
    }
    std::vector<std::string> calls;
    Screen screen{&calls};
    ui::Button& button;
};

TEST_F(ButtonTest, SceneListenersRunFirstThenCodeListenersEachInTheOrderAdded) {
    button.AddListener(Code("first"));
    // Bound after "first" was added yet expected ahead of it: interleaving the two kinds shows
    // that kind decides before order of adding does.
    button.BindInScene(ENGINE_BIND(&screen, Screen::PlayButton));
    button.AddListener(Code("second"));
    button.BindInScene(ENGINE_BIND(&screen, Screen::Back));
    button.Click();
    EXPECT_THAT(calls, ElementsAre("scene:PlayButton", "scene:Back", "code:first", "code:second"));
}

TEST_F(ButtonTest, RemoveAllListenersRemovesTheCodeListenersOnly) {
    button.BindInScene(ENGINE_BIND(&screen, Screen::PlayButton));
    // Held in variables because RemoveListener has to be given the same callback that was added.
    const Callback<> kept = Code("kept");
    const Callback<> removed = Code("removed");
    button.AddListener(removed);
    button.AddListener(kept);
    button.RemoveListener(removed);
    button.Click();
    EXPECT_THAT(calls, ElementsAre("scene:PlayButton", "code:kept"));

    // Emptied in place, so the pointer held by screen stays valid.
    calls.clear();
    button.RemoveAllListeners();
    button.Click();
    EXPECT_THAT(calls, ElementsAre("scene:PlayButton"));
    // The lookup takes the bare method name, without the Screen qualifier used when binding.
    EXPECT_TRUE(button.CallsOperation("PlayButton"));
    EXPECT_TRUE(button.HasListeners());
}

TEST_F(ButtonTest, AClickRecordsItsTimeAndRunsEvenWhenNotInteractable) {
    button.AddListener(Code("c"));
    button.interactable = false;
    // Moves the clock on before the click; no tick follows it, so both times must match.
    Frames(3);
    button.Click();
    EXPECT_THAT(calls, ElementsAre("code:c"));
    EXPECT_DOUBLE_EQ(button.LastClickTime(), engine.GetTime().Now());
}

}  // namespace
}  // namespace engine::test
