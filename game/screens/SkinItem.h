#pragma once
// One card of the skin screen: the skin's name and stats, and a single button whose label says
// what pressing it does: buy the skin, select it, or (once it is the selected one) start a level.
// A card reads its bought flag from the store whenever it is shown and follows every change of
// the selected skin, so exactly one card reads "SELECTED".
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class SkinItem : public engine::Component {
  public:
    // scene fields
    std::string Key;          // the store key of this skin's bought flag (only 1 counts as bought)
    std::string ballName;     // the display name
    bool isBaughted = false;  // recomputed from the store whenever the card is enabled
    bool isFree = false;      // owned without buying
    float weight = 0;
    float Bounce = 0;
    std::int32_t Price = 0;
    std::int32_t index = 0;                     // the value stored as the selected skin
    engine::Ref<engine::GameObject> buyButton;  // its image shows the state picture
    engine::Ref<engine::GameObject> OwnedImage;
    engine::Ref<engine::ui::Text> weightTxt;
    engine::Ref<engine::ui::Text> bounceTxt;
    engine::Ref<engine::ui::Text> buyButtonTxt;
    engine::Ref<engine::ui::Text> nameTxt;

    [[nodiscard]] bool IsOwned() const { return isBaughted || isFree; }

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;

    // operations
    void OnBuyButton();
    void OnSelectedBallChange();
    // Steps 1 to 5 of the refresh: texts, bought flag, owned marker, display rule.
    void Refresh();
};
