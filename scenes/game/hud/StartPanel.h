#pragma once
// The start panel of a level: the rewarded-video offer shown while the run is held, the play
// button that lets the run go on after the player watched the video, and the first touch on the
// road that lets it go in any case (never while the pause panel is open).
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class GameStartRVPanel;

namespace scenes::game::hud {

GameStartRVPanel& BuildStartPanel(engine::Engine& e, engine::GameObject& canvas,
                                  engine::GameObject& pausePanel);

}  // namespace scenes::game::hud
