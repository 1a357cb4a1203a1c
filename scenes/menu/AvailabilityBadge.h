#pragma once
// A red dot with a count on the top-right corner of a menu button, shown while the stored count
// under `key` is positive; the button then pulses (Avialability and ScaleBtnEffect).
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::menu {

void AddAvailabilityBadge(engine::Engine& e, engine::GameObject& button, const std::string& key);

}  // namespace scenes::menu
