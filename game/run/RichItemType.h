#pragma once
// The kind of hair-care item the runner takes: two grow the hair and pay, one colours it.
#include <cstdint>

enum class RichItemType : std::int32_t {
    Shampoo = 0,
    conditioner = 1,
    hairColor = 2,
};
