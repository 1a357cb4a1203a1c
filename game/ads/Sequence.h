#pragma once
// The ad networks, as the coordinator's try order names them.
#include <cstdint>

enum class Sequence : std::int32_t {
    ChartBoost = 0,  // the primary network
    Backup = 1,      // the secondary network
};
