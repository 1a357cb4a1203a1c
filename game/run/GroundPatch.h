#pragma once
// One patch of the track. When its copy is created it shows a random number of its item slots: it
// starts from all hidden or all shown, whichever is nearer, and then switches one item per frame
// until the number is reached.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/run/Item.h"

class GroundPatch : public engine::Component {
  public:
    // ---- scene fields ----
    std::vector<engine::Ref<Item>> allItems;     // the item slots, stored with the template
    std::vector<engine::Ref<Item>> Left_items;   // kept for the scene
    std::vector<engine::Ref<Item>> Right_items;  // kept for the scene

    void OnEnabled() override;

    // Ends with min(rand, number of slots) items shown.
    engine::Routine PlaceItems(int rand);

  private:
    [[nodiscard]] bool TrySwitch(bool show, int draw);
};
