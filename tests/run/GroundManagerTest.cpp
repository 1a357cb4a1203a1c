/*
 * Checks how many patches a level gets and how the track is laid from them. The count is tested as
 * a pure function; the build runs in a scene whose templates create objects named after
 * themselves, so the children of the parent reveal both choice and order. Scripted random values
 * fix the choice, and advancing frame by frame exposes the pace.
 */
#include "game/run/GroundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

// The cases fit 1.2 x (level + 1), truncated and then held between 10 and the maximum. Level 9
// gives 12, level 16 gives 20.4 and so 20. The largest level must reach the maximum without
// overflowing on the way.
TEST(PatchPerLevel, GrowsWithTheLevelBetweenTenAndTheMaximum) {
    const struct {
        int level;
        int maximum;
        int patches;
    } cases[] = {
        {0, 10, 10},         {16, 10, 10},                 // the default maximum: always ten
        {8, 20, 10},                                       // 10.8 truncated
        {9, 20, 12},         {16, 100, 20}, {20, 20, 20},  // 25.2 held at the maximum
        {kInt32Max, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GroundManager::PatchCount(c.level, c.maximum), c.patches);
    }
}

class GroundManagerTest : public TrackTest {
  protected:
    // A template whose copy is one object named after it.
    static engine::Template Named(std::string name) {
        // The name is captured by value, because the template is called long after the argument
        // has gone.
        return {[name](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
            return e.CreateObject(name, parent);
        }};
    }
    void LoadTrack(int templates) {
        engine.Scenes().Add("Game", [this, templates](engine::Engine& e) {
            engine::GameObject& parent = e.CreateObject("Patches");
            parent.GetTransform().SetPosition({5, 1, 0});  // copies are placed in world space
            manager = &e.CreateObject("GroundManager").AddComponent<GroundManager>();
            manager->PatchParent = parent;
            for (int i = 0; i < templates; ++i)
                manager->Patches.push_back(Named("patch" + std::to_string(i)));
            manager->endPatch = Named("end");
        });
        engine.LoadSceneNow("Game");
        // The builder's local parent hides the member of the same name, so the member is filled
        // here, after the load.
        parent = &*manager->PatchParent;
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            names.push_back(parent->Child(i).name);
        return names;
    }

    GroundManager* manager = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(GroundManagerTest, LaysOnePatchPerFrameAndClosesWithTheEndPatch) {
    // Stored before the load, so the build sees level 5: 1.2 x 6 is 7.2, which is raised to ten
    // patches.
    PlayerData::SetInt("SelectedLevel", 5);
    LoadTrack(3);
    // The template draws: r mod 3 picks the template.
    for (int r : {0, 1, 2, 3, 4, 5, 97, 98, 99, 50}) engine::Random::ScriptNext(r);
    Frames(1);  // first frame: the build waits a frame before the first patch
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(manager->unlockedPatch, 2);  // (5 + 1) / 3
    Frames(9);
    EXPECT_EQ(parent->ChildCount(), 9u);
    Frames(1);  // the last patch and the end patch come together
    EXPECT_THAT(Names(),
                ::testing::ElementsAre("patch0", "patch1", "patch2", "patch0", "patch1", "patch2",
                                       "patch1", "patch2", "patch0", "patch2", "end"));
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const engine::Vec3 at = parent->Child(i).GetTransform().Position();
        // Patches lie 11 apart from z 0, so the end patch closes the track at 110. With x and y at
        // 0, the parent's offset of 5 and 1 has not shifted them.
        EXPECT_FLOAT_EQ(at.z, 11.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(at.x, 0);
        EXPECT_FLOAT_EQ(at.y, 0);
    }
    // Further frames add nothing, so the build has ended.
    Frames(5);
    EXPECT_EQ(parent->ChildCount(), 11u);
}

TEST_F(GroundManagerTest, NoTemplatesStopsTheBuildWithoutAnEndPatch) {
    LoadTrack(0);
    Frames(3);
    EXPECT_EQ(parent->ChildCount(), 0u);
    // Exactly one error is expected: the first pick from the empty list ends the build, with no
    // retry on later frames.
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("IndexOutOfRange")));
}

}  // namespace
