#pragma once
// A button that presses other buttons: each time its object is enabled it takes over the code's
// click listeners of the button on its object (the scene's stay) with its own invoke, which fires
// the click of every set entry of _buttons in order, as if each had been pressed.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class ButtonInvoker : public engine::Component {
  public:
    // scene fields
    std::vector<engine::Ref<engine::ui::Button>> _buttons;

    // lifecycle
    void OnEnabled() override;

    // operations
    void invoke();
};
