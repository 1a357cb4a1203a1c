#pragma once
// The colours the user interface is drawn in, where they are more than a widget's own colour: the
// sky behind screens without a world, the dimmed look of a button that cannot be pressed, and the
// slider's parts. The renderer draws with them and the screen checks measure contrast with them.
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine::ui {
class Image;
class Button;
}  // namespace engine::ui

namespace platform::gles {

// The sky of a scene without a camera, and the camera's background colour otherwise, at the top.
inline constexpr engine::Color kSkyTop{0.55f, 0.78f, 0.95f, 1};
// How far the sky's bottom edge is toward white.
inline constexpr float kSkyBottomWhite = 0.65f;

// The sky at `height` (0 at the bottom of the screen, 1 at the top) for a background `top`.
[[nodiscard]] engine::Color SkyAt(engine::Color top, float height);

// The colour an image is drawn in: its own, dimmed when it is a button that cannot be pressed.
[[nodiscard]] engine::Color DrawnColor(const engine::ui::Image& image,
                                       const engine::ui::Button* button);

// A slider's rectangle is what takes a press, as high as a thumb; its knob is drawn smaller, and
// its travel keeps it inside the rectangle, so the whole knob takes a press at either end.
[[nodiscard]] float SliderKnob(const engine::Rect& slider);
struct SliderTravel {
    float from = 0;  // where the knob's centre is at the lowest value, canvas units
    float length = 0;
};
[[nodiscard]] SliderTravel KnobTravel(const engine::Rect& slider);

}  // namespace platform::gles
