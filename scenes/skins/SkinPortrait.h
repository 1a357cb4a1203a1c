#pragma once
// A small front view of the runner in one skin's outfit, drawn from the same look table the runner
// dresses from, so a card shows what the skin looks like in a level.
#include <memory>

#include "engine/ui/Image.h"
#include "scenes/game/SkinLooks.h"

namespace scenes::skins {

[[nodiscard]] std::shared_ptr<const engine::ui::Picture> SkinPortrait(const game::SkinLook& look);

}  // namespace scenes::skins
