/*
 * Checks the slider each frame and writes only when its value is out of range.
 */
#include "game/presentation/controls/SliderValue.h"

void SliderValue::OnFrame() {
    if (bar->Value() > maxvalue) {
        bar->SetValue(maxvalue);
    } else if (bar->Value() < minvalue) {
        bar->SetValue(minvalue);
    }
}
