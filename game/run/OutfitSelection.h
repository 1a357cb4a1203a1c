#pragma once
// Dressing a character in the outfit of a skin: the runner and the finale's waiting figures wear
// the same six outfits in the same way, each from its own arrays.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

using Outfit = std::vector<engine::Ref<engine::GameObject>>;
// The outfits of skins 0 to 5, in this order.
using OutfitsBySkin = std::array<const Outfit*, 6>;

// Chooses the outfit of `skin` into `current` (a skin outside 0 to 5 keeps what it holds), hides
// the first `childCount` children of `root`, then shows `mustOn` and the chosen outfit. With no
// outfit chosen yet it raises a null-reference error once the hiding and `mustOn` are done.
void WearOutfit(std::int32_t skin, const OutfitsBySkin& outfits, const Outfit& mustOn,
                std::optional<Outfit>& current, const engine::GameObject& root,
                std::int32_t childCount);
