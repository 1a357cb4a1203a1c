#pragma once
// The demo scenes that stand in for the game's screens: "Boot" (the first scene, with the surviving
// services) waits and opens "DemoMenu", whose Play button loads "DemoLevel", whose Back button
// returns to the menu.
namespace engine {
class SceneRegistry;
}

namespace scenes::demo {

inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kMenu = "DemoMenu";
inline constexpr const char* kLevel = "DemoLevel";

void RegisterDemoScenes(engine::SceneRegistry& registry);

}  // namespace scenes::demo
