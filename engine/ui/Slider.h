#pragma once
// A slider from minValue to maxValue with a value-change list bound in the scene.
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

    [[nodiscard]] float Value() const { return value_; }
    // As a player's drag would: clamps and fires the change list when the value changes.
    void SetValue(float v);
    // Without firing the change list.
    void SetValueWithoutNotify(float v);

private:
    float value_ = 0;
};

}  // namespace engine::ui
