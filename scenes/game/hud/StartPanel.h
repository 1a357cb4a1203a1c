#pragma once
// The start panel of a level: the rewarded-video offer shown while the run is held, and the play
// button that lets the run go on after the player watched or declined the video.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class GameStartRVPanel;

namespace scenes::game::hud {

GameStartRVPanel& BuildStartPanel(engine::Engine& e, engine::GameObject& canvas);

}  // namespace scenes::game::hud
