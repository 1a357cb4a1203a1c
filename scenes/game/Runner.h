#pragma once
// The runner and the camera that follows it. The root carries the run controller, the collider
// and the relay of its contacts; its first child is the model (the character component, its
// animation controller and the outfits of the six skins), whose head holds the hair strands.
namespace engine {
class Engine;
class Camera;
class GameObject;
}  // namespace engine

namespace scenes::game {

engine::Camera& BuildRunCamera(engine::Engine& e);
engine::GameObject& BuildRunner(engine::Engine& e, engine::Camera& runCamera);

}  // namespace scenes::game
