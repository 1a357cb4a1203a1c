// Dragging a scroll view's content: axes, edges, the glide after a drag, the scrollbars and the
// drag events for a component on the view's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "tests/desktop/UiTestScene.h"

namespace {

using engine::Vec2;
using engine::ui::PointerEventData;

struct DragJournal : engine::Component, engine::ui::DragHandler {
    std::vector<std::string> calls;
    void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        calls.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
};

// An 800 x 400 view in the middle of the canvas over a 2400-wide content whose left edge starts
// at the view's left edge.
class ScrollViewTest : public ui_test::UiScene {
  protected:
    ScrollViewTest() {
        engine::GameObject& view = Rect(nullptr, {0.5f, 0.5f}, {800, 400});
        engine::GameObject& content = Rect(&view, {0, 0.5f}, {2400, 0});
        auto& contentRect = *content.GetComponent<engine::ui::RectTransform>();
        contentRect.anchorMin = {0, 0};
        contentRect.anchorMax = {0, 1};
        contentRect.pivot = {0, 0.5f};
        engine::GameObject& barObject = engine.CreateObject("Bar", &view);
        bar = &barObject.AddComponent<engine::ui::Scrollbar>();
        scroll = &view.AddComponent<engine::ui::ScrollView>();
        scroll->content = contentRect;
        scroll->vertical = false;
        scroll->horizontalScrollbar = *bar;
        journal = &view.AddComponent<DragJournal>();
        this->content = &contentRect;
    }

    void Drag(std::initializer_list<float> steps) {
        scroll->BeginDrag({});
        for (float dx : steps) {
            scroll->Drag({{}, {dx, 25}});
            Tick();
        }
        scroll->EndDrag({});
    }

    engine::ui::ScrollView* scroll = nullptr;
    engine::ui::Scrollbar* bar = nullptr;
    engine::ui::RectTransform* content = nullptr;
    DragJournal* journal = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentOnTheEnabledAxisAndTellsTheHandler) {
    scroll->inertia = false;
    Drag({-100, -50});
    EXPECT_EQ(content->anchoredPosition, (Vec2{-150, 0}));  // the vertical 25s are ignored
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"begin", "drag -100", "drag -50", "end"}));
    Tick();
    EXPECT_FLOAT_EQ(bar->Value(), 150.0f / 1600);
    EXPECT_FLOAT_EQ(bar->Size(), 800.0f / 2400);
}

TEST_F(ScrollViewTest, ContentStopsAtBothEndsWhereTheScrollbarIsExactlyZeroAndOne) {
    scroll->inertia = false;
    Drag({+300});
    EXPECT_EQ(content->anchoredPosition.x, 0);
    Tick();
    EXPECT_EQ(bar->Value(), 0.0f);
    Drag({-5000});
    EXPECT_EQ(content->anchoredPosition.x, -1600);
    Tick();
    EXPECT_EQ(bar->Value(), 1.0f);
}

TEST_F(ScrollViewTest, AfterAFlickTheContentGlidesSlowerAndSlowerUntilStopped) {
    Drag({-40, -40, -40});
    ASSERT_LT(scroll->velocity.x, -500);
    const float released = content->anchoredPosition.x;
    Tick();
    const float firstGlide = content->anchoredPosition.x - released;
    EXPECT_LT(firstGlide, 0);
    const float before = content->anchoredPosition.x;
    Tick();
    EXPECT_LT(content->anchoredPosition.x, before);
    EXPECT_GT(content->anchoredPosition.x - before, firstGlide);  // slower
    // The game may stop the glide, as the paged view does when it settles on a page.
    scroll->velocity = {};
    const float stopped = content->anchoredPosition.x;
    Tick();
    EXPECT_EQ(content->anchoredPosition.x, stopped);
}

}  // namespace
