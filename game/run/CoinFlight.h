#pragma once
// Coins that fly from the result panel's reward into the coin badge when the reward is credited,
// so the player sees where the coins went. It listens to the coin balance while the result panel
// is shown and sends its few coin pictures along a short arc, one after the other.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"

class CoinFlight : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> from;   // where the coins leave (the reward)
    engine::Ref<engine::GameObject> to;     // where they land (the badge's coin)
    engine::Ref<engine::GameObject> panel;  // only while it is shown
    std::vector<engine::Ref<engine::ui::RectTransform>> coins;  // hidden until they fly

    void OnEnabled() override;
    void OnDisabled() override;
    void OnCoinsChanged(std::int32_t coins);

  private:
    engine::Routine Fly();
    std::int32_t last_ = 0;
};
