#pragma once
// Coloured balls that bounce about behind the home screen's buttons: world sprites on the 2D
// physics, seen by an orthographic camera that is drawn under the screen's canvas, so they never
// cover a button and never take a touch.
namespace engine {
class Engine;
}

namespace scenes::home {

void BuildBouncingBalls(engine::Engine& e);

}  // namespace scenes::home
