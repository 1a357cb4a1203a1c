#pragma once
// Bookkeeping on a container of level buttons: where it sits, how many rows (children) and how
// many buttons (grandchildren) it has, recorded when it is made. Nothing reads it.
#include <cstdint>

#include "engine/Component.h"

namespace LevelSelection {

class Page : public engine::Component {
  public:
    std::int32_t pageIndex = 0;
    std::int32_t rowsHave = 0;
    std::int32_t totalItems = 0;

    void OnCreated() override;
};

}  // namespace LevelSelection
