// Level selection on its real scene: which buttons are cleared, active and locked for the stored
// progress, the stars they show, the grid's extension past 16 levels, and the press.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playerdata/PlayerData.h"
#include "game/screens/LevelSelection/Item.h"
#include "game/screens/LevelSelection/LevelSelection.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using LevelSelection::Item;

class LevelSelectionTest : public ScreensFixture {
  protected:
    // Opens the screen and lets its effects finish sliding.
    void OpenLevels() {
        Open("LevelSelection");
        Frames(10);
        screen = &Find<LevelSelection::LevelSelection>();
        // Tests open the screen several times, and pointers from the earlier scene must not stay
        // in the list. A position in it is the level's index from 0.
        buttons.clear();
        engine::GameObject& page = screen->pageParent->Child(0);
        for (std::size_t i = 0; i < page.ChildCount(); ++i) buttons.push_back(&page.Child(i));
    }
    [[nodiscard]] bool Shows(std::size_t button, Item::Child child) const {
        return buttons.at(button)->Child(child).ActiveInHierarchy();
    }
    // Gives an empty string when the text is hidden, so a number left in a hidden label does not
    // count as shown.
    [[nodiscard]] std::string Number(std::size_t button) const {
        const engine::GameObject& text = buttons.at(button)->Child(Item::kText);
        return text.ActiveInHierarchy() ? text.GetComponent<engine::ui::Text>()->text : "";
    }
    // Returns the picture's address, so tests compare identity with the screen's own sprites and
    // not pixels.
    [[nodiscard]] const engine::ui::Picture* Stars(std::size_t button) const {
        return buttons.at(button)
            ->Child(Item::kStars)
            .GetComponent<engine::ui::Image>()
            ->sprite.get();
    }
    // Odd takes every mix that fits none of the three, so a button that is only partly switched
    // fails the comparison instead of passing as its nearest state.
    enum class State { Cleared, Active, Locked, Odd };
    [[nodiscard]] State StateOf(std::size_t b) const {
        if (Shows(b, Item::kClearBg) && !Shows(b, Item::kActiveBg) && !Shows(b, Item::kLockOverlay))
            return State::Cleared;
        if (Shows(b, Item::kActiveBg) && !Shows(b, Item::kClearBg) && !Shows(b, Item::kStars))
            return State::Active;
        if (Shows(b, Item::kUnActiveBg) && Shows(b, Item::kLockOverlay) && !Shows(b, Item::kText))
            return State::Locked;
        return State::Odd;
    }

    LevelSelection::LevelSelection* screen = nullptr;
    std::vector<engine::GameObject*> buttons;
};

TEST_F(LevelSelectionTest, StoredProgressDecidesEachButtonsState) {
    struct Case {
        std::optional<int> level;  // "Level"; nothing stored when empty
        std::size_t buttons;       // in the grid after the extension
    };
    // At Level 16 the 17 buttons are indexes 0 to 15 cleared and 16 active, with none locked. At
    // Level 20 the grid has grown to 22: 0 to 19 cleared, 20 active and 21 locked.
    for (const Case c : {Case{std::nullopt, 17}, Case{3, 17}, Case{16, 17}, Case{20, 22}}) {
        if (c.level)
            PlayerData::SetInt("Level", *c.level);
        else
            engine.Prefs().DeleteKey("Level");
        OpenLevels();
        // The stored value is both the count of cleared levels and the index of the active one,
        // and nothing stored counts as 0.
        const std::size_t completed = static_cast<std::size_t>(c.level.value_or(0));
        ASSERT_EQ(buttons.size(), c.buttons) << completed;
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            const State want = b < completed    ? State::Cleared
                               : b == completed ? State::Active
                                                : State::Locked;
            EXPECT_EQ(StateOf(b), want) << "button " << b << " at Level " << completed;
            if (b <= completed) {
                EXPECT_EQ(Number(b), std::to_string(b + 1));
            }
        }
        const auto& active = *buttons[completed];
        EXPECT_EQ(active.Child(Item::kText).GetComponent<engine::ui::Text>()->color,
                  engine::Color::Black());
        EXPECT_EQ(screen->btnEffect->Parent(), &active.Child(Item::kActiveBg))
            << "the highlight slid onto the level to play";
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LevelSelectionTest, StarsAreClampedIntoThePictures) {
    // Level 3 makes indexes 0 to 2 cleared, so the two buttons read below are in the state that
    // shows stars.
    PlayerData::SetInt("Level", 3);
    // Pairs of stored stars and expected picture index: 7 comes down to 2, -1 goes up to 0, and
    // values in range stay as they are.
    for (const auto& [stored, picture] :
         {std::pair{2, 2}, std::pair{7, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
        PlayerData::SetInt("levelStars1", stored);
        OpenLevels();
        EXPECT_EQ(Stars(1), screen->starsSprites[static_cast<std::size_t>(picture)].get())
            << stored;
    }
    engine.Prefs().DeleteKey("levelStars0");
    OpenLevels();
    EXPECT_EQ(Stars(0), screen->starsSprites[0].get()) << "absent reads as 0";
}

TEST_F(LevelSelectionTest, PressingALevelStoresItsIndexAndStartsIt) {
    PlayerData::SetInt("Level", 3);
    OpenLevels();
    // Taken once the screen is open; the press and the later back button are each expected to add
    // one.
    const auto requests = manager->fCount;
    // The button that shows 2 is index 1; the click goes through the listener the screen added.
    buttons[1]->Child(Item::kClearBg).GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(engine.Prefs().GetInt("SelectedLevel", -1), 1);
    EXPECT_EQ(manager->fCount, requests + 1);
    Frames(1);
    EXPECT_EQ(Scene(), "Game");

    // A locked button has no listener of the screen's; the back button goes home.
    OpenLevels();
    // With Level at 3, index 5 lies past the active button and is locked.
    EXPECT_FALSE(
        buttons[5]->Child(Item::kClearBg).GetComponent<engine::ui::Button>()->HasListeners());
    const auto clicks = Clicks();
    screen->BackBtnClick();
    EXPECT_EQ(Clicks(), clicks) << "back plays no click";
    // Two in total, one for the level press and one for back, so starting the game and reopening
    // this screen added none.
    EXPECT_EQ(manager->fCount, requests + 2);
    Frames(1);
    EXPECT_EQ(Scene(), "HomeScreen");
}

}  // namespace
}  // namespace screens_test
