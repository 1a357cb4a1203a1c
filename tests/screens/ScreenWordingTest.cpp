// What labels show for the game's texts: whole texts and texts around an amount are worded, the
// rest show as they are, and the game's own texts stay what logs and scripts read.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Wording.h"
#include "scenes/ScreenWording.h"

namespace {

TEST(Wording, WholeTextsAndTheWordsAroundAnAmount) {
    engine::ui::Wording wording;
    scenes::AddScreenWording(wording);
    struct Case {
        const char* game;
        const char* shown;
    };
    for (const Case c : {
             Case{"Comlete", "Complete!"},
             Case{"TryAgian", "Try Again"},
             Case{"Do you want to buy this Item in 1,500 coins", "Buy this skin for 1,500 coins?"},
             Case{"Bounce : 1.5e", "Bounce 1.5"},
             Case{"Weight : 2Kg", "Weight 2 kg"},
             Case{"BUY : 500", "BUY 500"},
             Case{"Insufficient spins", "No spins left.\nCome back later!"},
             Case{"Insufficient spinsX", "Insufficient spinsX"},  // a whole text, not a prefix
             Case{"Comlete!", "Comlete!"},
             Case{"PLAY", "PLAY"},
             Case{"", ""},
         }) {
        const std::string game = c.game;
        EXPECT_EQ(wording.Shown(game), c.shown) << c.game;
        EXPECT_EQ(game, c.game) << "the game's text is left as it is";
    }
}

TEST(Wording, ACountingLabelDoesNotGrowItWithoutEnd) {
    engine::ui::Wording wording;
    wording.Add({"Score : ", "", "Score: ", "", false});
    for (int i = 0; i < 10000; ++i) {
        const std::string text = "Score : " + std::to_string(i);
        ASSERT_EQ(wording.Shown(text), "Score: " + std::to_string(i));
    }
    // The same text twice gives the same, kept string: a steady frame makes none.
    const std::string text = "Score : 7";
    EXPECT_EQ(&wording.Shown(text), &wording.Shown(text));
}

}  // namespace
