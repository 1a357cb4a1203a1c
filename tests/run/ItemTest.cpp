/*
 * Scripts the random draw, lets one frame pass and checks what an item slot chose: rich or poor,
 * which variant became visible and which colour the hair took. Each test gets its slot from
 * Slot(), queues the draws with ScriptNext before the frame in which the item chooses, and then
 * reads the item's fields and the objects' active flags. GameManager::probablity is shared static
 * state, so it has to be set before that frame as well.
 */
#include "game/run/Item.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "tests/run/TrackTestScene.h"

namespace {

using run_test::TrackTest;

class ItemTest : public TrackTest {
  protected:
    // A slot with three rich and three poor variants, all hidden until the item chooses.
    Item& Slot() {
        Item& item = ItemSlot("item", nullptr);
        // Tops the poor list up to three so that a draw modulo three can reach each index. The
        // added objects hang under PoorObj like the slot's own bad variants.
        while (item.poorObjects.size() < 3)
            item.poorObjects.emplace_back(Object("item.bad", &*item.PoorObj));
        // Hidden first, so whatever Shown() finds later was switched on by the item itself.
        for (const auto& v : item.objects) v->SetActive(false);
        for (const auto& v : item.poorObjects) v->SetActive(false);
        // Black at 0 and white at 1 make each colour channel equal to the palette position, with
        // alpha 1 throughout.
        item.Colors = engine::Gradient({{engine::Color::Black(), 0}, {engine::Color::White(), 1}},
                                       {{1, 0}, {1, 1}});
        return item;
    }
    // Gives the index of the one active variant, -1 for none and 99 for more than one. With 0 and
    // 2 active, the result goes from 0 to 99, which no expected index matches.
    static int Shown(const std::vector<engine::Ref<engine::GameObject>>& variants) {
        int shown = -1;
        for (std::size_t i = 0; i < variants.size(); ++i)
            if (variants[i]->ActiveSelf()) shown = shown < 0 ? static_cast<int>(i) : 99;
        return shown;
    }
};

// One draw decides rich or poor (its last digit) and the variant (modulo the variants).
TEST_F(ItemTest, OneDrawChoosesRichOrPoorAndTheVariant) {
    struct Case {
        int probablity;
        int draw;
        bool rich;
        int variant;
    };
    // Rich means that the last digit is not above probablity: with 8, draw 497 (digit 7) is rich
    // and 499 (digit 9) is poor. The variant is the whole draw modulo 3, so 497 gives 2 and 499
    // gives 1. A probablity of -1 makes even digit 0 poor, and 9 makes digit 9 rich.
    const Case cases[] = {
        {0, 0, true, 0}, {0, 1, false, 1},  {0, 10, true, 1}, {8, 9, false, 0},  {8, 499, false, 1},
        {8, 8, true, 2}, {8, 497, true, 2}, {8, 4, true, 1},  {-1, 0, false, 0}, {9, 499, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.probablity) + " / " + std::to_string(c.draw));
        GameManager::probablity = c.probablity;
        Item& item = Slot();
        engine::Random::ScriptNext(c.draw);
        Frames(1);
        EXPECT_EQ(item.isRich, c.rich);
        EXPECT_EQ(item.RichObj->ActiveSelf(), c.rich);
        EXPECT_EQ(item.PoorObj->ActiveSelf(), !c.rich);
        EXPECT_EQ(Shown(c.rich ? item.objects : item.poorObjects), c.variant);
        // The side that lost must stay entirely hidden, not just sit under an inactive root.
        EXPECT_EQ(Shown(c.rich ? item.poorObjects : item.objects), -1);
        if (c.rich) {
            EXPECT_EQ(item.richItemType, static_cast<RichItemType>(c.variant));
        }
        item.Object().SetActive(false);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ItemTest, RichItemTakesItsHairColourFromThePalette) {
    Item& item = Slot();
    engine::Random::ScriptNext(0);
    // The second scripted value answers the float draw from 1 to 10, and 5 / 10 is the position
    // 0.5.
    engine::Random::ScriptNext(5.0f);  // palette position 0.5
    Frames(1);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(item.HairColor, grey);
    auto* paint = item.objects[2]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(paint->GetMaterial().color, grey);
    const auto& draws = engine::Random::RecentDraws();
    ASSERT_GE(draws.size(), 3u);
    EXPECT_FALSE(draws[0].isFloat);
    EXPECT_EQ(draws[0].b, 500);
    EXPECT_TRUE(draws[1].isFloat);
    EXPECT_EQ(draws[1].a, 1);
    EXPECT_EQ(draws[1].b, 10);
    EXPECT_TRUE(draws[2].isFloat) << "the closing pause";
    EXPECT_EQ(draws[2].b, 1);
}

// Scene faults: the steps before the fault stay done.
TEST_F(ItemTest, MissingVariantsAreIndexErrors) {
    Item& shortRich = Slot();
    // Draw 0 selects variant 0, which still exists, so the error comes from a later step that
    // needs the removed last entry.
    shortRich.objects.pop_back();
    engine::Random::ScriptNext(0);
    Frames(1);
    EXPECT_TRUE(shortRich.objects[0]->ActiveSelf()) << "shown before the error";
    EXPECT_EQ(log.Errors().size(), 1u);

    Item& noPoor = Slot();
    noPoor.poorObjects.clear();
    engine::Random::ScriptNext(1);
    Frames(1);
    EXPECT_TRUE(noPoor.PoorObj->ActiveSelf());
    // The log accumulates over both halves: one error from the short rich list and one more from
    // the empty poor list.
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
