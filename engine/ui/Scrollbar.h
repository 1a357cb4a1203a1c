#pragma once
// A scrollbar: a value from 0 (start) to 1 (end) and the handle's share of the track. A scroll view
// keeps it in step with its content; the game reads the value and compares it exactly with 0 and 1.
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, BottomToTop };

class Scrollbar : public Component {
  public:
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Event<float> onValueChanged;

    [[nodiscard]] float Value() const { return value_; }
    // Clamped to 0..1; fires the change list when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    // The handle's length as a share of the track, 0..1.
    [[nodiscard]] float Size() const { return size_; }
    void SetSize(float s);

  private:
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine::ui
