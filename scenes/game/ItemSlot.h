#pragma once
// One item slot of a track patch: the rich appearance (a shampoo bottle, a conditioner bottle and
// a hair-colour box, the box painted with the colour it gives) and the poor one (scissors, a razor,
// a used-up bottle), each with its tagged trigger. All variants start hidden; the item's first
// frame shows the one it draws.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Engine;
}
class Item;

namespace scenes::game {

// Size of an item's trigger: a bottle's footprint, a little taller than the runner's knees.
inline constexpr engine::Vec3 kItemTrigger{0.5f, 1.2f, 0.5f};

Item& BuildItemSlot(engine::Engine& e, engine::GameObject& side, engine::Vec3 localPosition);

// The same slot swinging between two local positions (the second relative to the first).
Item& BuildMovingItemSlot(engine::Engine& e, engine::GameObject& side, engine::Vec3 localPosition,
                          engine::Vec3 swing, float speed);

}  // namespace scenes::game
