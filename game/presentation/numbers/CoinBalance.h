#pragma once
// The coin balance on a screen that has nothing else to do with coins (level selection, the
// settings panel): the text on its own object shows the stored balance with grouped digits and
// follows every change while the object is enabled.
#include <cstdint>

#include "engine/Component.h"

class CoinBalance : public engine::Component {
  public:
    // ---- lifecycle ----
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnCoinChange(std::int32_t coins);
};
