/*
 * Derives colours and slider geometry from the arguments alone, so every caller gets the same
 * numbers for the same widget.
 */
#include "platform/gles/UiColors.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace platform::gles {

using engine::Color;

engine::Color SkyAt(Color top, float height) {
    const Color bottom = engine::Lerp(top, Color::White(), kSkyBottomWhite);
    return engine::Lerp(bottom, top, engine::Clamp01(height));
}

Color DrawnColor(const engine::ui::Image& image, const engine::ui::Button* button) {
    Color c = image.color;
    if (button && !button->interactable) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.6f};
    return c;
}

float SliderKnob(const engine::Rect& slider) {
    return std::min(slider.height * 0.6f, slider.width);
}

// A slider at x 10, 200 wide and 50 high, has a knob of 30: its centre starts at 25 and travels
// 170 to 195, half a knob short of the right edge at 210.
SliderTravel KnobTravel(const engine::Rect& slider) {
    const float knob = SliderKnob(slider);
    return {slider.x + knob / 2, std::max(slider.width - knob, 0.0f)};
}

}  // namespace platform::gles
