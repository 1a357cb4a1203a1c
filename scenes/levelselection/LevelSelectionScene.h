#pragma once
// The "LevelSelection" scene: a title bar with the back button, and a scrolling grid of 17 level
// buttons, each built from the six-child level button template, with the stars pictures and the
// highlight that slides onto the level to play.
namespace engine {
class Engine;
}

namespace scenes::levelselection {

inline constexpr int kSceneButtons = 17;

void BuildLevelSelectionScene(engine::Engine& e);

}  // namespace scenes::levelselection
