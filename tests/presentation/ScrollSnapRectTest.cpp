// The paged scroll view: the page layout, the clamped page choices, one page per drag whatever
// its length, the glide with and without indicator icons, the buttons at the ends and the exact
// debug lines.
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "game/presentation/pager/ScrollSnapRect.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::PointerEventData;
using ::testing::Contains;
using ::testing::ElementsAre;

// The canvas stretches over a 1080 x 1920 screen and the pager is 800 wide, so one page step is
// 800 and three pages make the content 2400 wide. The snap reads its settings in the first frame,
// which is why tests set the starting page, icons and buttons before their first Frames(1).
class ScrollSnapRectTest : public engine::test::EngineFixture {
  protected:
    ScrollSnapRectTest() {
        engine.screen = {1080, 1920, {0, 0, 1080, 1920}};
        GameObject& canvas = Object("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& cr = canvas.AddComponent<engine::ui::RectTransform>();
        cr.anchorMin = {0, 0};
        cr.anchorMax = {1, 1};
        cr.sizeDelta = {0, 0};
        view = &Object("Pager", &canvas);
        view->AddComponent<engine::ui::RectTransform>().sizeDelta = {800, 600};
        scroll = &view->AddComponent<engine::ui::ScrollView>();
        scroll->vertical = false;
        // Without inertia the scroll view does not coast after a drag, so the position a test
        // reads comes from the snap's own glide.
        scroll->inertia = false;
        GameObject& content = Object("Content", view);
        content.AddComponent<engine::ui::RectTransform>();
        scroll->content = content.GetComponent<engine::ui::RectTransform>();
        for (int i = 0; i < 3; ++i)
            Object("Page" + std::to_string(i), &content).AddComponent<engine::ui::RectTransform>();
        snap = &view->AddComponent<ScrollSnapRect>();
    }
    engine::ui::RectTransform& Content() { return *scroll->content; }
    // dx is the pointer's whole travel, negative to the left. With dx = 0 both movements arrive at
    // the same place, which still counts as a drag.
    void Drag(float dx) {
        scroll->BeginDrag({});
        scroll->Drag({{}, {0, 0}});  // the first movement marks the start
        scroll->Drag({{}, {dx, 0}});
        scroll->EndDrag({});
    }
    // Frames until the glide ends; how many it took.
    int Glide() {
        int n = 0;
        // The cap of 600 frames, ten seconds at 60 frames a second, turns a glide that never
        // settles into a failed expectation instead of a hung run.
        while (snap->Gliding() && n < 600) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Each icon starts with the unselected picture, so one that later shows the selected picture
    // must have been set by the snap. Call this before the first frame.
    void AddIcons(int count) {
        icons = &Object("Icons");
        for (int i = 0; i < count; ++i) {
            auto& img = Object("Icon", icons).AddComponent<engine::ui::Image>();
            img.sprite = off;
        }
        snap->pageSelectionIcons = *icons;
        snap->unselectedPage = off;
        snap->selectedPage = on;
    }
    std::shared_ptr<const engine::ui::Picture> Icon(int i) {
        return icons->Child(static_cast<std::size_t>(i)).GetComponent<engine::ui::Image>()->sprite;
    }

    GameObject* view = nullptr;
    GameObject* icons = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    ScrollSnapRect* snap = nullptr;
    // Two separate empty pictures are enough, because the tests compare the pointers and not the
    // contents.
    std::shared_ptr<const engine::ui::Picture> off = std::make_shared<engine::ui::Picture>();
    std::shared_ptr<const engine::ui::Picture> on = std::make_shared<engine::ui::Picture>();
};

TEST_F(ScrollSnapRectTest, ThreePagesOf800SitSideBySideAndTheStartingPageIsShown) {
    snap->startingPage = 2;
    Frames(1);
    EXPECT_EQ(snap->_pageCount, 3);
    EXPECT_EQ(Content().sizeDelta, (Vec2{2400, 0}));
    GameObject& content = Content().Object();
    // Pages sit at -800, 0 and 800 inside the content. To centre page p the content moves the
    // opposite way, to 800 - 800 x p, which gives -800 for page 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(content.Child(static_cast<std::size_t>(i))
                      .GetComponent<engine::ui::RectTransform>()
                      ->anchoredPosition.x,
                  -800.0f + 800.0f * static_cast<float>(i));
    EXPECT_EQ(Content().anchoredPosition.x, -800);
    EXPECT_EQ(snap->_currentPage, 2);
    EXPECT_THAT(log.Texts(engine::LogType::Log), Contains("count page3"));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(ScrollSnapRectTest, PageChoicesAreClampedToTheFirstAndLastPage) {
    snap->startingPage = -3;
    Frames(1);
    EXPECT_EQ(snap->_currentPage, 0);
    // No frame runs between the five calls, so the page number has to advance at the call and not
    // at the end of a glide. From page 0 it goes 1, 2 and then stays at 2.
    for (int i = 0; i < 5; ++i) snap->NextScreen();
    Glide();
    EXPECT_EQ(snap->_currentPage, 2);
    EXPECT_EQ(Content().anchoredPosition.x, -800);
}

TEST_F(ScrollSnapRectTest, EveryDragMovesOnePageInItsDirectionAndStopsAtTheEnds) {
    Frames(1);
    struct Step {
        float dx;
        int page;
    };
    // left is forward: a tiny drag moves on, no movement at all moves back, the first page holds
    for (const Step& s :
         {Step{-1, 1}, Step{-300, 2}, Step{-5, 2}, Step{0, 1}, Step{40, 0}, Step{40, 0}}) {
        // The page is checked before the glide because it is already decided when the drag ends.
        // Each step starts from the page the previous one left, so the order of the steps matters:
        // the -5 at page 2 holds there, and the second 40 holds at page 0.
        Drag(s.dx);
        EXPECT_EQ(snap->_currentPage, s.page) << s.dx;
        Glide();
    }
    EXPECT_EQ(Content().anchoredPosition.x, 800);
}

TEST_F(ScrollSnapRectTest, WithoutIconsTheGlideEasesInAtTheRateAndSnapsWithinHalfAUnit) {
    Frames(1);
    snap->NextScreen();
    Frames(1);
    // t = 10 x 1/60: a sixth of the way from page 0 (800) to page 1 (0) in the first frame
    EXPECT_NEAR(Content().anchoredPosition.x, 800 - 800.0f / 6, 0.01f);
    // The line prints the glide factor 10/60 as a float, so both the rate and the number format
    // are fixed by this text.
    EXPECT_THAT(log.Texts(engine::LogType::Log), Contains("ssdsds0.16666667"));
    const int frames = Glide();
    // If each frame covers a sixth of what is left, 800 x (5/6)^n drops below half a unit at about
    // n = 41, well above 20. A glide that jumped or moved in a few large steps would fail here.
    EXPECT_GT(frames, 20);
    // Exact equality holds only because the last step sets the target itself; easing alone would
    // keep a small remainder.
    EXPECT_EQ(Content().anchoredPosition.x, 0);
    EXPECT_EQ(scroll->velocity, (Vec2{0, 0}));
    EXPECT_THAT(log.Texts(engine::LogType::Log), Contains("stop is called 111"));
}

TEST_F(ScrollSnapRectTest, WithIconsTheGlideEndsAtTheFirstUpdateAndTheIconFollows) {
    AddIcons(3);
    Frames(1);
    EXPECT_EQ(Icon(0), on);
    snap->NextScreen();
    Frames(1);
    EXPECT_FALSE(snap->Gliding());
    // One frame after the call the content is already at page 1, where the glide without icons has
    // covered only a sixth of the way.
    EXPECT_EQ(Content().anchoredPosition.x, 0);
    EXPECT_EQ(Icon(0), off);
    EXPECT_EQ(Icon(1), on);
}

TEST_F(ScrollSnapRectTest, FourIconsForThreePagesWarnOnceAndChangeNothing) {
    AddIcons(4);
    Frames(1);
    snap->NextScreen();
    Frames(3);
    // The page changes once and several frames pass, yet the list holds a single warning.
    EXPECT_THAT(
        log.Warnings(),
        ElementsAre("Different count of pages and selection icons - will not show page selection"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Icon(i), off);
}

TEST_F(ScrollSnapRectTest, TheScrollbarAtAnEndHidesThatEndsButton) {
    // The bar is a child of the pager and is assigned to no field, so the snap has to find it by
    // itself.
    auto& bar = Object("Bar", view).AddComponent<engine::ui::Scrollbar>();
    snap->prevButton = Object("Prev");
    snap->nextButton = Object("Next");
    Frames(1);
    struct Case {
        float value;
        bool prev, next;
    };
    // from one end straight to the other (a glide with icons ends within a frame) the other
    // button comes back
    for (const Case& c : {Case{0.5f, true, true}, Case{1, true, false}, Case{0, false, true},
                          Case{1, true, false}, Case{0.5f, true, true}}) {
        // Setting the value without a notification means the buttons can only follow through the
        // snap's per-frame update, hence the frame before the checks.
        bar.SetValueWithoutNotify(c.value);
        Frames(1);
        EXPECT_EQ(snap->prevButton->ActiveSelf(), c.prev) << c.value;
        EXPECT_EQ(snap->nextButton->ActiveSelf(), c.next) << c.value;
    }
}

// Pages are the active children: an inactive one used to take a page's place by its child index,
// and the last active page was never placed.
TEST_F(ScrollSnapRectTest, AnInactiveChildTakesNoPagesPlace) {
    GameObject& content = Content().Object();
    content.Child(1).SetActive(false);
    auto& last = Object("Page3", &content).AddComponent<engine::ui::RectTransform>();
    last.anchoredPosition = {7, 7};
    Frames(1);
    EXPECT_EQ(snap->_pageCount, 3);
    auto x = [&](std::size_t i) {
        return content.Child(i).GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
    };
    EXPECT_EQ(x(0), -800);
    EXPECT_EQ(x(2), 0);
    EXPECT_EQ(x(3), 800);
    EXPECT_EQ(x(1), 0) << "the inactive child is left where it was";
    snap->NextScreen();
    snap->NextScreen();
    Glide();
    EXPECT_EQ(Content().anchoredPosition.x, -800) << "the last active page is shown";

    // A page taken away and the view reset: the pages left close up.
    content.Child(2).SetActive(false);
    snap->ResetFromDelete();
    Frames(36);  // half a second
    EXPECT_EQ(snap->_pageCount, 2);
    EXPECT_EQ(x(0), -400);
    EXPECT_EQ(x(3), 400);
}

// With no pages there is nothing to page: no arrows, and no error at any press or drag.
TEST_F(ScrollSnapRectTest, AnEmptyViewShowsNoArrowsAndLogsNoErrorPerPress) {
    GameObject& content = Content().Object();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
    snap->prevButton = Object("Prev");
    snap->nextButton = Object("Next");
    AddIcons(0);
    Frames(1);
    EXPECT_EQ(snap->_pageCount, 0);
    for (int i = 0; i < 3; ++i) {
        snap->NextScreen();
        snap->PreviousScreen();
        Drag(-100);
        Frames(1);
    }
    EXPECT_EQ(snap->_currentPage, 0);
    EXPECT_FALSE(snap->prevButton->ActiveSelf());
    EXPECT_FALSE(snap->nextButton->ActiveSelf());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
