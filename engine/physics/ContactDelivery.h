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

// fn(component, own volume, other volume, own volume is the pair's first). `scratch` holds the
// components being told, kept by the caller for its capacity.
template <class T, class Fn>
void TellPair(const VolumeRegistry<T>& volumes, PairKey key,
              std::vector<std::shared_ptr<Component>>& scratch, Fn&& fn) {
    auto tellSide = [&](std::uint64_t self, std::uint64_t other) {
        T* own = volumes.Find(self);
        if (!own) return;
        // A copy: a handler may add or remove components of this object.
        const auto& current = own->Object().Components();
        scratch.assign(current.begin(), current.end());
        for (const auto& c : scratch) {
            if (c->IsDestroyed()) continue;
            T* mine = volumes.Find(self);
            T* met = volumes.Find(other);
            if (!mine || !met) return;
            Engine::CallSafely([&] { fn(*c, *mine, *met, self == key.a); });
        }
    };
    tellSide(key.a, key.b);
    tellSide(key.b, key.a);
    scratch.clear();
}

}  // namespace engine::physics
