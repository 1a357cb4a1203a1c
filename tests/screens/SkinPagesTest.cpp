// The skin screen's cards on pages: four on the first, the rest on the second, the arrows and
// the dots following the page shown.
#include "engine/ui/RectLayout.h"
#include "game/SceneNames.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/pager/ScrollSnapRect.h"
#include "game/screens/SkinItem.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

class SkinPagesTest : public ScreensFixture {
  protected:
    // The indices of the cards whose centre lies inside the pager's view.
    std::vector<int> CardsInView(ScrollSnapRect& pager) {
        const engine::Rect view = engine::ui::ResolveRect(pager.Object(), engine.screen);
        std::vector<int> shown;
        for (SkinItem* card : engine.FindObjectsOfType<SkinItem>()) {
            const engine::Rect r = engine::ui::ResolveRect(card->Object(), engine.screen);
            if (engine::ui::Contains(view, {r.x + r.width / 2, r.y + r.height / 2}))
                shown.push_back(card->index);
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(SkinPagesTest, TheArrowsTurnThePagesAndHideAtTheEnds) {
    Settings::isCCPA_GDPR(true);
    Open(scene_names::kSkinSelection);
    auto& pager = Find<ScrollSnapRect>();
    ASSERT_EQ(pager._pageCount, 2);
    struct Step {
        void (ScrollSnapRect::*turn)();
        std::vector<int> shown;
        bool prev, next;
    };
    const Step steps[] = {
        {nullptr, {0, 1, 2, 3}, false, true},
        {&ScrollSnapRect::NextScreen, {4, 5}, true, false},
        {&ScrollSnapRect::NextScreen, {4, 5}, true, false},  // the last page stays
        {&ScrollSnapRect::PreviousScreen, {0, 1, 2, 3}, false, true},
    };
    for (const Step& s : steps) {
        if (s.turn) (pager.*s.turn)();
        Frames(2);
        EXPECT_EQ(CardsInView(pager), s.shown) << pager._currentPage;
        EXPECT_EQ(pager.prevButton->ActiveSelf(), s.prev) << pager._currentPage;
        EXPECT_EQ(pager.nextButton->ActiveSelf(), s.next) << pager._currentPage;
        const auto& dots = *pager.pageSelectionIcons;
        EXPECT_EQ(dots.Child(static_cast<std::size_t>(pager._currentPage))
                      .GetComponent<engine::ui::Image>()
                      ->sprite,
                  pager.selectedPage);
    }
}

}  // namespace
}  // namespace screens_test
