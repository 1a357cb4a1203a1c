#pragma once
// What the player sees and can press, as the driver's verbs look for it: active text widgets, and
// buttons that can be clicked, in scene order (the active scene, then the survivors).
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

// Texts of enabled text widgets on active objects.
[[nodiscard]] std::vector<std::string> ShownTexts(engine::Engine& engine);

// The first enabled, interactable button on an active object for which `match` holds.
[[nodiscard]] engine::ui::Button* FindClickableButton(
    engine::Engine& engine, const std::function<bool(const engine::ui::Button&)>& match);

// True when an active text widget under the button (its own object included) shows `label`.
[[nodiscard]] bool ButtonShows(const engine::ui::Button& button, const std::string& label);

}  // namespace app
