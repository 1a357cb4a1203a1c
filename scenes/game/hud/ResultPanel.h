#pragma once
// The result panel of a level: title, score, the reward part (amount, collect button or the
// rewarded-video offer) and the navigation buttons, with a coin burst for a doubled reward. It is
// made inactive; the HUD shows it when the run ends.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class CanvasController;
class GameCompleteUIPanel;

namespace scenes::game::hud {

GameCompleteUIPanel& BuildResultPanel(engine::Engine& e, engine::GameObject& canvas,
                                      CanvasController& hud);

}  // namespace scenes::game::hud
