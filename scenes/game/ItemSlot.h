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

// Sizes of the items' triggers, a little taller than the runner's knees. What helps is caught a
// little wider than it looks (a bottle is about 0.4 across, a colour box 0.64), and what hurts
// only where it plainly stands (scissors and razors are about 0.55 across): a runner that seems to
// brush past a good item gets it, and one that seems clear of a bad one is.
inline constexpr engine::Vec3 kRichTrigger{0.8f, 1.2f, 0.7f};
inline constexpr engine::Vec3 kPoorTrigger{0.36f, 1.2f, 0.36f};

Item& BuildItemSlot(engine::Engine& e, engine::GameObject& side, engine::Vec3 localPosition);

// The same slot swinging between two local positions (the second relative to the first).
Item& BuildMovingItemSlot(engine::Engine& e, engine::GameObject& side, engine::Vec3 localPosition,
                          engine::Vec3 swing, float speed);

}  // namespace scenes::game
