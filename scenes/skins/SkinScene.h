#pragma once
// The "SkinSelection" scene: six skin cards in two columns, each with the skin's portrait, name,
// stats and its one button, the shared purchase prompt, and a PLAY button.
namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace scenes::skins {

inline constexpr const char* kSkinScene = "SkinSelection";

void BuildSkinScene(engine::Engine& e);
void RegisterSkinScene(engine::SceneRegistry& registry);

}  // namespace scenes::skins
