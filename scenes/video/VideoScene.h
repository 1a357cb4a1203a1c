#pragma once
// The "RewardedVideo" scene: coins for rewarded videos, with the bar of the five-video cycle.
namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace scenes::video {

inline constexpr const char* kVideoScene = "RewardedVideo";

void BuildVideoScene(engine::Engine& e);
void RegisterVideoScene(engine::SceneRegistry& registry);

}  // namespace scenes::video
