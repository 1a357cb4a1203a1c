#pragma once
// Scene order, the order of the engine's lookups: the active scene before the objects that survive
// scene loads; within a scene, roots in order, each followed by its descendants depth first; on
// one object, its components in the order they were added.
#include "engine/Component.h"

namespace engine {

class Engine;
class GameObject;

// Whether `a` comes before `b` (both on live objects of `engine`'s loaded scenes).
[[nodiscard]] bool PrecedesInSceneOrder(Engine& engine, const GameObject& a, const GameObject& b);
[[nodiscard]] bool PrecedesInSceneOrder(Engine& engine, const Component& a, const Component& b);

}  // namespace engine
