#pragma once
// One figure waiting beside the final way. It wears the selected skin's outfit without its hair,
// and gets the hair when the runner passes it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class finalBody : public engine::Component {
  public:
    using Outfit = std::vector<engine::Ref<engine::GameObject>>;

    // ---- scene fields: the outfits of skins 0 to 5; element 1 of each is the hair ----
    Outfit belowNormalOutFit;
    Outfit normalOutFit;
    Outfit belowRichOutFit;
    Outfit richOutFit;
    Outfit busniessOutFit;
    Outfit billingOutFit;
    Outfit mustOnObjects;  // shown with every outfit

    void OnFirstFrame() override;

    // Dresses the figure in the selected skin's outfit; errors are logged, not raised.
    void SetSkin();
    void giveHairs();

  private:
    void DressIn(std::int32_t skin);
    [[nodiscard]] engine::GameObject& Hair() const;

    std::optional<Outfit> currentObjects;  // none until a skin from 0 to 5 was chosen
    engine::Ref<engine::GameObject> ClothsParent;
    std::int32_t childCount = 0;
};
