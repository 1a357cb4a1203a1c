#pragma once
// Every scene of the build, registered by name.
namespace engine {
class SceneRegistry;
}

namespace scenes {
// The scene every launch starts in.
inline constexpr const char* kFirstScene = "Boot";
void RegisterAll(engine::SceneRegistry& registry);
}  // namespace scenes
