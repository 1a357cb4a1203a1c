#pragma once
// The on-screen log: a canvas above every screen with the last few log lines along its bottom
// edge, hidden until asked for. Built in the first scene and kept across scene loads.
namespace engine {
class Engine;
}

class LogOverlayToggle;

namespace scenes {

// Builds the overlay once per launch; a second call returns the one already built.
LogOverlayToggle& BuildLogOverlay(engine::Engine& e);

}  // namespace scenes
