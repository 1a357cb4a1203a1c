#pragma once
// Routes the primary pointer to the user-interface widgets before the game sees it. A press lands
// on the topmost object under the pointer that shows something (an image or a text) or is a
// widget; the widgets that handle it are the nearest ones on that object or above it: a button
// (clicked on release over it), a slider (follows the pointer), a pointer-event listener (pressed,
// leaves, enters, released, clicked) and a scroll view (dragged once the pointer has moved a few
// pixels, which also cancels the button's click). A press that no widget takes belongs to the game.
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/gles/UiTree.h"

namespace platform::gles {

class UiPointerRouter {
  public:
    // Each returns true when the user interface holds the pointer (the game must not see it).
    bool Press(const std::vector<UiNode>& nodes, engine::Vec2 pixel);
    bool Move(const std::vector<UiNode>& nodes, engine::Vec2 pixel);
    bool Release(const std::vector<UiNode>& nodes, engine::Vec2 pixel);

    [[nodiscard]] bool Holding() const { return holding_; }
    // The button drawn pressed in now: held, and the pointer still over it.
    [[nodiscard]] const engine::GameObject* PressedButtonObject() const;

    // Pixels the pointer must travel before a press turns into a scroll drag.
    static constexpr float kDragThreshold = 12;

  private:
    [[nodiscard]] const UiNode* Find(const std::vector<UiNode>& nodes,
                                     const engine::GameObject* object) const;
    [[nodiscard]] bool OverPressed(const std::vector<UiNode>& nodes, engine::Vec2 pixel) const;
    void UpdateSlider(const std::vector<UiNode>& nodes, engine::Vec2 pixel);
    [[nodiscard]] engine::ui::PointerEventData Event(const std::vector<UiNode>& nodes,
                                                     engine::Vec2 pixel) const;

    bool holding_ = false;
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::ui::Slider> slider_;
    engine::Ref<engine::ui::PointerEventListener> listener_;
    engine::Ref<engine::ui::ScrollView> scroll_;
    bool over_ = false;
    bool dragging_ = false;
    bool clickCancelled_ = false;
    engine::Vec2 pressPixel_{};
    engine::Vec2 lastPixel_{};
};

// The topmost node under the pixel that the player can see and so aim at: where a press lands.
[[nodiscard]] const UiNode* PressTarget(const std::vector<UiNode>& nodes, engine::Vec2 pixel);

// The first active, interactable button whose listeners call an operation with "back" in its name
// (any case): what the escape key presses on a desktop.
[[nodiscard]] engine::ui::Button* FindBackButton(const std::vector<UiNode>& nodes);

}  // namespace platform::gles
