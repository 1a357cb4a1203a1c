#pragma once
// The house-ad panel a menu screen carries: a card with the promoted game's picture, its name
// (child 0) and an install button (child 1) that opens its store link, a close button that
// dismisses it for this screen, a shade behind the card shown while it is, and the AdsDownloader
// that fills and pops it up.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Builds the panel on `canvas` (inactive until a picture is ready).
void BuildHouseAdPanel(engine::Engine& e, engine::GameObject& canvas);

}  // namespace scenes
