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
};

}  // namespace engine::ui
