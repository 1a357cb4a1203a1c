#pragma once
// A small view of the runner from behind (as a level shows it) in one skin's outfit, drawn from the
// same look table the runner dresses from, so a card shows what the skin looks like in a level.
#include <memory>

#include "engine/ui/Image.h"
#include "scenes/game/SkinLooks.h"

namespace scenes::skins {

[[nodiscard]] std::shared_ptr<const engine::ui::Picture> SkinPortrait(const game::SkinLook& look);

}  // namespace scenes::skins
