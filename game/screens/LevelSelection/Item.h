#pragma once
// A level button of the level-selection grid. Some whole seconds after the button is made it
// records where it sits (its index among its siblings and its container's) and its six template
// children; nothing reads the record, the grid is driven by the child order alone.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace LevelSelection {

struct Item_Info {
    std::int32_t ItemIndex = 0;
    std::int32_t parentIndex = 0;
    engine::Ref<engine::GameObject> levelClearBg;
    engine::Ref<engine::GameObject> levelActiveBg;
    engine::Ref<engine::GameObject> levelUnActiveBg;
    engine::Ref<engine::GameObject> levelLockOverlay;
    engine::Ref<engine::GameObject> levelText;
    engine::Ref<engine::GameObject> levelStars;
};

class Item : public engine::Component {
  public:
    // The template's children, in their fixed order.
    enum Child : std::size_t {
        kClearBg = 0,
        kActiveBg = 1,
        kUnActiveBg = 2,
        kText = 3,
        kLockOverlay = 4,
        kStars = 5,
    };

    // ---- scene fields ----
    Item_Info info;

    // ---- lifecycle ----
    void OnCreated() override;

  private:
    void FillInfo();
};

}  // namespace LevelSelection
