#pragma once
// Says what the wheel paid: when a turn ends, a card pops up over the wheel with the coins won and
// stays two seconds (or until the next turn starts), so a prize is never paid in silence.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/SpinWheel.h"

namespace scenes::spin {

class PrizePopup : public engine::Component {
  public:
    static constexpr double kShowSeconds = 2;

    // ---- scene fields ----
    engine::Ref<SpinWheel> wheel;
    engine::Ref<engine::GameObject> card;  // shown with the prize
    engine::Ref<engine::ui::Text> amount;

    // ---- lifecycle ----
    void OnFrame() override;

  private:
    bool turning_ = false;
    std::int32_t coinsBefore_ = 0;
    double hideAt_ = 0;
};

}  // namespace scenes::spin
