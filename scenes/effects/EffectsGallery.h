#pragma once
// A test screen that shows every ease curve and loop mode the effects use, side by side, with the
// fade, arrow, sweep, press and grow-in effects beside them, so a person can see at a glance that
// each moves as its name says. Not reachable from the game's menus; the driver loads it by name.
namespace engine {
class SceneRegistry;
}

namespace scenes::effects {

inline constexpr const char* kEffectsGallery = "EffectsGallery";

void RegisterEffectsGallery(engine::SceneRegistry& registry);

}  // namespace scenes::effects
