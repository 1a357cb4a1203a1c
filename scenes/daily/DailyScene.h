#pragma once
// The "DailyReward" scene: the gift, the claim button and the panel that tells how long the next
// reward is away.
namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace scenes::daily {

inline constexpr const char* kDailyScene = "DailyReward";

void BuildDailyScene(engine::Engine& e);
void RegisterDailyScene(engine::SceneRegistry& registry);

}  // namespace scenes::daily
