#pragma once
// Every scene of the build, registered by name.
#include "game/SceneNames.h"

namespace engine {
class SceneRegistry;
}

namespace scenes {
// The scene every launch starts in.
inline constexpr const char* kFirstScene = scene_names::kSplash;
void RegisterAll(engine::SceneRegistry& registry);
}  // namespace scenes
