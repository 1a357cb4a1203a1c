#pragma once
// Bookkeeping on a row of level buttons: where it sits and how many buttons it has, recorded
// when it is made. Nothing reads it.
#include <cstdint>

#include "engine/Component.h"

namespace LevelSelection {

class Row : public engine::Component {
  public:
    std::int32_t rowIndex = 0;
    std::int32_t itemsHave = 0;

    void OnCreated() override;
};

}  // namespace LevelSelection
