#pragma once
// Marks a bouncing ball and holds the triggers it has passed, cleared when it leaves the screen.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

class ball : public engine::Component {
  public:
    std::vector<std::int32_t> TriggerIds;
};
