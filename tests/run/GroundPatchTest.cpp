#include "game/run/GroundPatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "game/run/GameManager.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

class GroundPatchTest : public TrackTest {
  protected:
    // A patch template with `slots` item slots, created as the track builder creates copies.
    engine::GameObject& CreatePatch(int slots) {
        engine::Template patch{
            [this, slots](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                engine::GameObject& root = e.CreateObject("patch", parent);
                auto& placement = root.AddComponent<GroundPatch>();
                for (int i = 0; i < slots; ++i)
                    placement.allItems.emplace_back(ItemSlot("item" + std::to_string(i), &root));
                return root;
            }};
        return engine.Instantiate(patch, {0, 0, 0});
    }
    static int Shown(const GroundPatch& patch) {
        int shown = 0;
        for (const auto& item : patch.allItems) shown += item->Object().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(GroundPatchTest, EndsWithTheDrawnNumberOfItemsShown) {
    const struct {
        int slots;
        int rand;
        int startShown;  // right after creation
        int endShown;
    } cases[] = {
        {10, 3, 0, 3},   // hide all, then show three
        {10, 5, 0, 5},   // exactly half: still from hidden
        {10, 7, 10, 7},  // show all, then hide three
        {4, 5, 4, 4},    // more than there are: all shown, nothing switched
    };
    engine::Random::Seed(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots, rand " << c.rand);
        GameManager::minItemsPerPatch = c.rand;
        GameManager::maxItemsPerPatch = c.rand + 1;
        const auto& patch = *CreatePatch(c.slots).GetComponent<GroundPatch>();
        EXPECT_EQ(Shown(patch), c.startShown);
        Frames(300);
        EXPECT_EQ(Shown(patch), c.endShown);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GroundPatchTest, SwitchesOneItemPerFrameAfterAPause) {
    GameManager::minItemsPerPatch = 2;
    GameManager::maxItemsPerPatch = 3;
    engine::Random::ScriptNext(2);  // rand
    const auto& patch = *CreatePatch(6).GetComponent<GroundPatch>();
    // j mod 6: item 1; then the shown item's own first-frame draw (0) before the next attempt,
    // item 1 again (already shown: no count), item 4
    for (int j : {7, 0, 1, 10}) engine::Random::ScriptNext(j);
    Frames(1);  // the pause after hiding all
    EXPECT_EQ(Shown(patch), 0);
    Frames(1);
    EXPECT_TRUE(patch.allItems[1]->Object().ActiveSelf());
    Frames(1);
    EXPECT_EQ(Shown(patch), 1);
    Frames(1);
    EXPECT_TRUE(patch.allItems[4]->Object().ActiveSelf());
    EXPECT_EQ(Shown(patch), 2);
}

}  // namespace
