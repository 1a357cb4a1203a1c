#pragma once
// The "Game" scene: one level, tuned for the level being played. Creation order is part of the
// design: level tuning first (the runner copies its threshold when enabled, and starts from the
// lowest wealth tier), then the cameras, the runner and the track, and the HUD last.
namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace scenes::game {

inline constexpr const char* kGameScene = "Game";

void BuildGameScene(engine::Engine& e);
void RegisterGameScene(engine::SceneRegistry& registry);

}  // namespace scenes::game
