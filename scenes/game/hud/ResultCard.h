#pragma once
// What the result panel tells beyond its title: after a win, the stars the run earned (the same
// rule that stores them); after a loss, what ended the run. It sits on the panel beside the
// result panel's own component and fills its parts each time the panel is shown.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace scenes::game::hud {

class ResultCard : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> starsRow;
    std::array<engine::Ref<engine::ui::Text>, 2> stars;
    engine::Ref<engine::GameObject> lossPart;
    engine::Ref<engine::ui::Text> lossText;
    engine::Ref<engine::ui::Text> adviceText;

    void OnEnabled() override;
};

}  // namespace scenes::game::hud
