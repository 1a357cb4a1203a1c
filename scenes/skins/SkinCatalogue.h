#pragma once
// The six skins on sale, in the order of the runner's outfits (index 0 to 5, see SkinLooks.h):
// what each is called, what it costs, its stats and the store key of its bought flag.
#include <array>
#include <cstdint>

#include "scenes/game/SkinLooks.h"

namespace scenes::skins {

struct SkinOffer {
    const char* name;
    std::int32_t price;
    float weight;
    float bounce;
    const char* key;
    bool free;
};

inline constexpr std::array<SkinOffer, game::kSkinCount> kSkinOffers{{
    {"Casual", 0, 2, 1.5f, "Skin_0_Bought", true},
    {"Sky", 500, 2.2f, 1.6f, "Skin_1_Bought", false},
    {"Sprout", 1000, 2.5f, 1.8f, "Skin_2_Bought", false},
    {"Royal", 1500, 2.8f, 2, "Skin_3_Bought", false},
    {"Boss", 2500, 3.2f, 2.2f, "Skin_4_Bought", false},
    {"Bling", 5000, 3.5f, 2.5f, "Skin_5_Bought", false},
}};

}  // namespace scenes::skins
