#pragma once
// A small view of the runner from behind (as a level shows it) in one skin's outfit, drawn from the
// same look table the runner dresses from, so a card shows what the skin looks like in a level.
#include <memory>

#include "engine/ui/Image.h"
#include "scenes/game/SkinLooks.h"

namespace scenes::skins {

[[nodiscard]] std::shared_ptr<const engine::ui::Picture> SkinPortrait(const game::SkinLook& look);
// The portrait of the skin the player wears (a stored choice out of range wears the first).
[[nodiscard]] std::shared_ptr<const engine::ui::Picture> WornSkinPortrait();

}  // namespace scenes::skins
