/*
 * Changes a character's clothes by hiding its children and then showing the wanted pieces, while
 * the caller keeps the chosen outfit between calls.
 */
#include "game/run/OutfitSelection.h"

#include <string>

#include "engine/Errors.h"

namespace {

void ShowAll(const Outfit& pieces) {
    for (const auto& piece : pieces) piece->SetActive(true);
}

}  // namespace

void WearOutfit(std::int32_t skin, const OutfitsBySkin& outfits, const Outfit& mustOn,
                std::optional<Outfit>& current, const engine::GameObject& root,
                std::int32_t childCount) {
    if (skin >= 0 && skin < static_cast<std::int32_t>(outfits.size()))
        current = *outfits[static_cast<std::size_t>(skin)];
    for (std::int32_t i = 0; i < childCount; ++i)
        root.Child(static_cast<std::size_t>(i)).SetActive(false);
    // Follows the hiding loop, which would otherwise switch off pieces that are direct children of
    // root.
    ShowAll(mustOn);
    if (!current)
        throw engine::NullReferenceError("No outfit is chosen for skin " + std::to_string(skin) +
                                         ".");
    ShowAll(*current);
}
