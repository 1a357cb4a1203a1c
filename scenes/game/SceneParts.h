#pragma once
// Small pieces every builder of the game scene is made of: a placed object, a coloured primitive
// and a trigger box. The renderer draws what these set (mesh kind, colour, size), so the look of
// the level lives in the builders that call them.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace scenes::game {

// An empty object at a local position under `parent` (a root when parent is null).
engine::GameObject& Part(engine::Engine& e, engine::GameObject* parent, std::string name,
                         engine::Vec3 localPosition = {});

// A primitive mesh ("box", "cylinder", "sphere", "capsule", "plane") of its own colour.
struct Look {
    const char* mesh = "box";
    engine::Vec3 size = engine::Vec3::One();
    engine::Color color = engine::Color::White();
};
engine::GameObject& Shape(engine::Engine& e, engine::GameObject& parent, std::string name,
                          const Look& look, engine::Vec3 localPosition = {});

// A trigger volume of `size` centred on the object, tagged for whoever touches it.
engine::BoxCollider& TriggerBox(engine::GameObject& object, std::string tag, engine::Vec3 size,
                                engine::Vec3 centre = {});

// The same object made inactive, for appearances the game shows later.
engine::GameObject& Hidden(engine::GameObject& object);

}  // namespace scenes::game
