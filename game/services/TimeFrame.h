#pragma once
// The unit of a notification's delay.
#include <cstdint>

enum class TimeFrame : std::int32_t { Hours = 0, Min = 1, Sec = 2 };
