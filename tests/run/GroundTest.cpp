/*
 * Checks when a piece of ground hides one of its two sides. Each case sets the level's permission
 * and chance, scripts the two draws, creates a new ground and looks at both sides after a few
 * frames.
 */
#include "game/run/Ground.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/run/GameManager.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

class GroundTest : public TrackTest {
  protected:
    Ground& CreateGround() {
        engine::GameObject& root = Object("ground");
        Ground& ground = root.AddComponent<Ground>();
        ground.LeftPath = Object("left", &root);
        ground.RightPatch = Object("right", &root);
        return ground;
    }
};

// The first draw counts modulo 10 and must be below the chance: 31 gives 1, below 2, and the odd 7
// then hides the right. A chance of 0 hides nothing even on a draw of 0.
TEST_F(GroundTest, HidesOneSideOnlyOnLevelsThatAllowItAndWithTheLevelsChance) {
    enum Hidden { None, Left, Right };
    const struct {
        bool allowed;
        int chance;
        int a;  // the chance draw
        int b;  // the side draw
        Hidden hidden;
    } cases[] = {
        {false, 10, 0, 0, None},  // not allowed: nothing is drawn at all
        {true, 2, 11, 4, Left},   // 1 is below 2; an even side draw hides the left
        {true, 2, 31, 7, Right}, {true, 2, 12, 4, None},  // 2 is not below 2
        {true, 0, 0, 4, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowed << " " << c.chance << " " << c.a);
        // Cases that hide nothing can leave scripted values unused, which would otherwise shift
        // the next case's draws.
        engine::Random::ClearScript();
        GameManager::canStartHidePath = c.allowed;
        GameManager::HideProbablity = c.chance;
        engine::Random::ScriptNext(c.a);
        engine::Random::ScriptNext(c.b);
        Ground& ground = CreateGround();
        Frames(4);
        EXPECT_EQ(!ground.LeftPath->ActiveSelf(), c.hidden == Left);
        EXPECT_EQ(!ground.RightPatch->ActiveSelf(), c.hidden == Right);
    }
}

}  // namespace
