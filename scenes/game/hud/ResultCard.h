#pragma once
// What the result panel tells beyond its title: after a win, the stars the run earned (the same
// rule that stores them); after a loss, what ended the run. It sits on the panel beside the
// result panel's own component and fills its parts each time the panel is shown.
//
// The panel arrives rather than appears: its body pops in from small, and after a win the earned
// stars fill one after the other, each with a bounce and the coin chime, so that even a one-star
// win is a little celebration.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace scenes::game::hud {

class ResultCard : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> body;  // popped in
    engine::Ref<engine::GameObject> starsRow;
    std::array<engine::Ref<engine::ui::Text>, 2> stars;
    engine::Ref<engine::GameObject> lossPart;
    engine::Ref<engine::ui::Text> lossText;
    engine::Ref<engine::ui::Text> adviceText;

    // Both read on the card: an amber star for one earned, a muted slot for one missed.
    static constexpr engine::Color kStarOn{0.9f, 0.42f, 0, 1};
    static constexpr engine::Color kStarOff{0.55f, 0.5f, 0.64f, 1};
    static constexpr double kFirstStar = 0.45;   // seconds after the panel shows
    static constexpr double kStarSpacing = 0.4;  // between two stars

    void OnEnabled() override;

  private:
    engine::Routine Arrive(int earned);
};

}  // namespace scenes::game::hud
