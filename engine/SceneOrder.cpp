#include "engine/SceneOrder.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// The sibling indices from the root down to `object`, the root's index first.
std::vector<int> PathOf(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->Parent()) path.push_back(o->SiblingIndex());
    return {path.rbegin(), path.rend()};
}

int SceneRank(Engine& engine, const GameObject& object) {
    return object.OwningScene() == &engine.ActiveScene() ? 0 : 1;
}

}  // namespace

bool PrecedesInSceneOrder(Engine& engine, const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    const int rankA = SceneRank(engine, a), rankB = SceneRank(engine, b);
    if (rankA != rankB) return rankA < rankB;
    // Depth first: an ancestor comes before its descendants, whose paths it begins.
    return PathOf(a) < PathOf(b);
}

bool PrecedesInSceneOrder(Engine& engine, const Component& a, const Component& b) {
    const GameObject& objectA = a.Object();
    const GameObject& objectB = b.Object();
    if (&objectA != &objectB) return PrecedesInSceneOrder(engine, objectA, objectB);
    for (const auto& c : objectA.Components()) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

}  // namespace engine
