#pragma once
// Keeps a slider inside [minvalue, maxvalue]: each frame a value dragged past either end is put
// back, firing the slider's change list as a player's move would.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"

class SliderValue : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::ui::Slider> bar;
    float minvalue = 0;
    float maxvalue = 0;

    // lifecycle
    void OnFrame() override;
};
