/*
 * Clamps values to the slider's range; SetValue stores before raising the list, so listeners read
 * the new value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine::ui {

void Slider::SetValue(float v) {
    const float clamped = std::clamp(v, minValue, maxValue);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }

}  // namespace engine::ui
