#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/Math.h"

namespace engine::ui {

namespace {
// Not-a-number from a broken layout (a zero-sized content) must not reach the game's comparisons.
float Sanitised(float v) {
    return std::isnan(v) ? 0.0f : Clamp01(v);
}
}  // namespace

void Scrollbar::SetValue(float v) {
    const float clamped = Sanitised(v);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Sanitised(v);
}

void Scrollbar::SetSize(float s) {
    size_ = Sanitised(s);
}

}  // namespace engine::ui
