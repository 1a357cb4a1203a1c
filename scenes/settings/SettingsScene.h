#pragma once
// The "SettingsScene" scene: the settings panel on a card, with three switches (consent,
// vibration, notifications), the sound and music sliders with their icons, a link to the privacy
// policy and the close button.
namespace engine {
class Engine;
}

namespace scenes::settings {
void BuildSettingsScene(engine::Engine& e);
}  // namespace scenes::settings
