#pragma once
// The first thing a new player needs to know: hold a finger down to walk, drag it to steer. The
// hint shows until the first press that starts the run (a press while the start panel holds the
// run does not count) and then goes for good; its finger swings from side to side meanwhile.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace scenes::game::hud {

class PlayHint : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::ui::RectTransform> finger;  // swung across `swing` reference pixels
    float swing = 220;

    void OnFrame() override;
};

}  // namespace scenes::game::hud
