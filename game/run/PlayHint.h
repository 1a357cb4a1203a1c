#pragma once
// The first thing a new player needs to know: hold a finger down to walk, drag it to steer. The
// hint shows until the first press that starts the run (a touch on the road starts it even while
// the start panel offers its video) and then goes for good; its finger swings from side to side
// meanwhile, and its pointer (an arrow toward the thumb's place) shows while the run waits.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

class PlayHint : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::RectTransform> finger;  // swung across `swing` reference pixels
    float swing = 220;
    engine::Ref<engine::GameObject> pointer;

    void OnFrame() override;
};
