#pragma once
// A text label.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
  public:
    std::string text;
    Color color = Color::White();
    float fontSize = 48;  // reference pixels
    TextAlign align = TextAlign::Center;
    bool bold = true;
    // False for a label laid over a widget that is not its parent: the press goes to what lies
    // beneath, as if the label were not there.
    bool pointerTarget = true;
};

}  // namespace engine::ui
