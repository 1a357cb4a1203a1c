// The pointer reaches widgets before the game: which widget a press lands on, clicks, pointer
// listeners, sliders and scroll drags, and the escape key's back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/gles/UiPointerRouter.h"
#include "platform/gles/UiTree.h"
#include "tests/desktop/UiTestScene.h"

namespace {

using engine::Vec2;
using engine::ui::PointerEventType;
using platform::gles::UiPointerRouter;

// The canvas is 1080 x 1920 pixels at scale 1, so pixels are reference units here.
class UiPointerRouterTest : public ui_test::UiScene {
  protected:
    engine::ui::Button& MakeButton(Vec2 anchor, Vec2 size, std::string name = "OnPress") {
        engine::GameObject& o = Rect(nullptr, anchor, size);
        o.AddComponent<engine::ui::Image>();
        auto& b = o.AddComponent<engine::ui::Button>();
        b.AddListener(engine::Callback<>::Lambda([this] { ++clicks; }, nullptr, name));
        return b;
    }
    bool Press(Vec2 p) { return router.Press(Nodes(), p); }
    bool Move(Vec2 p) { return router.Move(Nodes(), p); }
    bool Release(Vec2 p) { return router.Release(Nodes(), p); }
    std::vector<platform::gles::UiNode> Nodes() { return platform::gles::BuildUiTree(engine); }

    // Remembers the press from one call to the next, so a gesture must go through this one router
    // in the order Press, Move, Release. Each test gets a fresh fixture, hence no press or click
    // count carries over.
    UiPointerRouter router;
    int clicks = 0;
};

TEST_F(UiPointerRouterTest, AButtonClicksWhenReleasedOverItOnly) {
    engine::ui::Button& button = MakeButton({0.5f, 0.5f}, {400, 160});  // x 340..740, y 880..1040
    EXPECT_TRUE(Press({540, 960}));
    // Set only while the button is held with the pointer over it, which is when it is drawn
    // pressed.
    EXPECT_EQ(router.PressedButtonObject(), &button.Object());
    EXPECT_TRUE(Release({700, 1000}));
    EXPECT_EQ(clicks, 1);

    Press({540, 960});
    Move({540, 1200});  // dragged off: drawn released
    EXPECT_EQ(router.PressedButtonObject(), nullptr);
    Release({540, 1200});
    EXPECT_EQ(clicks, 1);

    button.interactable = false;  // takes the press, does nothing
    // True although nothing will be clicked: a disabled button still keeps the press from the game
    // behind it.
    EXPECT_TRUE(Press({540, 960}));
    Release({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerRouterTest, PressesNoWidgetTakesBelongToTheGame) {
    MakeButton({0.5f, 0.5f}, {400, 160});
    engine::GameObject& banner = Rect(nullptr, {0.5f, 1}, {1080, 200}, {0, -100});
    banner.AddComponent<engine::ui::Image>();  // a plain picture: seen, but no widget
    // The middle of the banner: its anchor is the top edge at 1920 and it is shifted down by 100,
    // so it covers y 1720..1920.
    EXPECT_FALSE(Press({540, 1820}));
    // A press that was not taken leaves the router holding nothing.
    EXPECT_FALSE(router.Holding());
    EXPECT_FALSE(Press({100, 300}));  // empty screen
}

TEST_F(UiPointerRouterTest, TheTopmostThingUnderThePointerWinsAndCoversWhatIsBelow) {
    MakeButton({0.5f, 0.5f}, {400, 160});
    // Made after the button, so it lies above it, and it fills the whole canvas.
    engine::GameObject& cover = Rect(nullptr, {0.5f, 0.5f}, {1080, 1920});
    cover.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.5f};  // a dimming backdrop
    Press({540, 960});
    Release({540, 960});
    // The backdrop has no listener of its own, yet it stops the press from falling through to the
    // button.
    EXPECT_EQ(clicks, 0);
    cover.GetComponent<engine::ui::Image>()->color.a = 0;  // see-through: not aimed at
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 1);
    // A level's number over its button, a sibling and not a child: only when it is no pointer
    // target does the press reach the button.
    auto& number = Rect(nullptr, {0.5f, 0.5f}, {200, 100}).AddComponent<engine::ui::Text>();
    // The text covers x 440..640 and y 910..1010, so the press at the centre meets it before the
    // button, just as it would an image.
    number.text = "2";
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 1);
    number.pointerTarget = false;
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerRouterTest, AScaledUpButtonIsHitOverItsDrawnArea) {
    engine::ui::Button& button = MakeButton({0.5f, 0.5f}, {200, 100});
    // The button now spans x 340..740 in place of 440..640, so the press at x = 720 hits only if
    // the scale is taken into account.
    button.GetTransform().SetLocalScale(2);
    Press({540 + 180, 960});  // outside 200 wide, inside 400
    Release({540 + 180, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerRouterTest, PointerListenerHearsPressLeaveEnterAndRelease) {
    engine::GameObject& o = Rect(nullptr, {0.5f, 0.5f}, {200, 200});
    o.AddComponent<engine::ui::Image>();
    auto& listener = o.AddComponent<engine::ui::PointerEventListener>();
    std::vector<std::string> heard;
    for (auto [type, name] : {std::pair{PointerEventType::Pressed, "pressed"},
                              std::pair{PointerEventType::Leaves, "leaves"},
                              std::pair{PointerEventType::Enters, "enters"},
                              std::pair{PointerEventType::Released, "released"},
                              std::pair{PointerEventType::Clicked, "clicked"}}) {
        // The name is copied into the callback because the loop's own variable is gone by the time
        // an event fires.
        listener.Add(type, engine::Callback<>::Lambda([&heard, n = name] { heard.push_back(n); }));
    }
    Press({540, 960});
    // The object covers y 860..1060, so 1500 is outside it and the next move is back inside.
    Move({540, 1500});
    Move({545, 965});
    Release({545, 965});
    // A click is heard after the release, and having left in between does not cancel it as long as
    // the release is over the object.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"pressed", "leaves", "enters", "released", "clicked"}));
}

TEST_F(UiPointerRouterTest, SliderFollowsThePointerAcrossItsTrack) {
    // x 40..1040; the knob (48 wide) travels inside it, its centre from 64 to 1016.
    engine::GameObject& o = Rect(nullptr, {0.5f, 0.5f}, {1000, 80});
    auto& slider = o.AddComponent<engine::ui::Slider>();
    std::vector<float> changes;
    slider.onValueChanged.Register(
        engine::Callback<float>::Lambda([&](float v) { changes.push_back(v); }));
    Press({302, 960});
    Move({2000, 960});  // past the end: clamped
    Release({2000, 960});
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
    // At full, the right half of the knob lies inside the slider and takes a drag.
    Press({1036, 960});
    Move({540, 960});
    Release({540, 960});
    EXPECT_EQ(changes.back(), 0.5f);
}

TEST_F(UiPointerRouterTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    engine::GameObject& view = Rect(nullptr, {0.5f, 0.5f}, {800, 400});
    // The content is 2400 wide in a view of 800, so from the middle it has 800 to travel either
    // way.
    engine::GameObject& content = Rect(&view, {0.5f, 0.5f}, {2400, 400});
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.content = *content.GetComponent<engine::ui::RectTransform>();
    scroll.vertical = false;
    scroll.inertia = false;
    engine::GameObject& item = Rect(&content, {0.5f, 0.5f}, {200, 200});
    item.AddComponent<engine::ui::Image>();
    item.AddComponent<engine::ui::Button>().AddListener(
        engine::Callback<>::Lambda([this] { ++clicks; }));

    Press({540, 960});
    // Half the threshold, so the press still belongs to the button.
    Move({540 - UiPointerRouter::kDragThreshold / 2, 960});  // a wobble is still a tap
    EXPECT_FALSE(scroll.Dragging());
    // Now 100 from where the press began. The scroll view takes the gesture over from the button,
    // which is why the release below clicks nothing.
    Move({440, 960});
    EXPECT_TRUE(scroll.Dragging());
    Release({440, 960});
    EXPECT_EQ(clicks, 0);
    // A loose bound: the content must follow the pointer to the left by more than half of its 100
    // units.
    EXPECT_LT(scroll.content->anchoredPosition.x, -50);
}

TEST_F(UiPointerRouterTest, EscapeFindsTheActiveBackButton) {
    engine::ui::Button& hidden = MakeButton({0.1f, 0.9f}, {100, 100}, "OnBackButtonClick");
    hidden.Object().SetActive(false);
    MakeButton({0.5f, 0.5f}, {100, 100}, "PlayButton");
    engine::ui::Button& back = MakeButton({0.1f, 0.95f}, {100, 100}, "BackToHome");
    EXPECT_EQ(platform::gles::FindBackButton(Nodes()), &back);
}

}  // namespace
