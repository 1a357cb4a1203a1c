#pragma once
// Hands one new contact to every live component of both objects, the pair's first volume's object
// first. Each call is guarded like any other entry point, so an error in one handler is logged and
// the others still hear of the contact. Both volumes are looked up again before every call: a
// handler may have taken one out of the world (hidden its object), and then the rest of the contact
// is dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/VolumeRegistry.h"

namespace engine::physics {

// fn(component, own volume, other volume, own volume is the pair's first)
template <class T, class Fn>
void TellPair(const VolumeRegistry<T>& volumes, PairKey key, Fn&& fn) {
    auto tellSide = [&](std::uint64_t self, std::uint64_t other) {
        T* own = volumes.Find(self);
        if (!own) return;
        // A copy: a handler may add or remove components of this object.
        const std::vector<std::shared_ptr<Component>> components = own->Object().Components();
        for (const auto& c : components) {
            if (c->IsDestroyed()) continue;
            T* mine = volumes.Find(self);
            T* met = volumes.Find(other);
            if (!mine || !met) return;
            Engine::CallSafely([&] { fn(*c, *mine, *met, self == key.a); });
        }
    };
    tellSide(key.a, key.b);
    tellSide(key.b, key.a);
}

}  // namespace engine::physics
