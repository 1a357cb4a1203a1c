/*
 * Checks how a figure dresses from the stored skin number: its first frame shows the body part and
 * that skin's dress, and the hair stays hidden until giveHairs. Each test stores the skin before
 * it builds the figure, then runs one frame and counts the root's active children. A number
 * without an outfit leaves the body part alone and logs errors.
 */
#include "game/run/finalBody.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/playerdata/PlayerData.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

class finalBodyTest : public TrackTest {
  protected:
    // A figure with two pieces per skin (element 1 the hair) and one body part worn always.
    finalBody& CreateFigure() {
        engine::GameObject& root = Object("Body");
        auto& body = root.AddComponent<finalBody>();
        finalBody::Outfit* outfits[] = {&body.belowNormalOutFit, &body.normalOutFit,
                                        &body.belowRichOutFit,   &body.richOutFit,
                                        &body.busniessOutFit,    &body.billingOutFit};
        // The order matters: the tests read element 0 as the dress and element 1 as the hair.
        for (finalBody::Outfit* outfit : outfits)
            *outfit = {Object("Dress", &root), Object("Hair", &root)};
        body.mustOnObjects = {Object("Face", &root)};
        return body;
    }
    // Counts direct children by their own active flag, out of the 13 that CreateFigure makes: six
    // pairs and the face.
    static int ShownChildren(const engine::GameObject& root) {
        int shown = 0;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            shown += root.Child(i).ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(finalBodyTest, WearsTheSelectedSkinWithoutHairUntilItIsGiven) {
    // Skins count from 0, so 2 picks the third outfit, belowRichOutFit.
    PlayerData::selectedSkin(2);
    finalBody& body = CreateFigure();
    Frames(1);
    EXPECT_EQ(ShownChildren(body.Object()), 2);  // the face and the skin's dress
    EXPECT_TRUE(body.belowRichOutFit[0]->ActiveSelf());
    EXPECT_FALSE(body.belowRichOutFit[1]->ActiveSelf());
    EXPECT_TRUE(body.mustOnObjects[0]->ActiveSelf());
    body.giveHairs();
    EXPECT_TRUE(body.belowRichOutFit[1]->ActiveSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(finalBodyTest, ASkinOutsideTheSixIsLoggedAndLeavesOnlyTheBody) {
    PlayerData::selectedSkin(7);
    finalBody& body = CreateFigure();
    Frames(1);
    EXPECT_EQ(ShownChildren(body.Object()), 1);
    EXPECT_TRUE(body.mustOnObjects[0]->ActiveSelf());
    // SetSkin's own error, and the hair that cannot be found at the first frame
    EXPECT_THAT(log.Errors(), ::testing::SizeIs(2));
}

}  // namespace
