#pragma once
// The generic scene singleton: a component of which one live instance is wanted, reached through
// the static Instance() of its own class (`class AdManager : public Singlton<AdManager>`).
//
// Every access searches the loaded scenes. The first access only finds and stores the instance;
// the next ones mark the stored instance's object to survive scene loads, and destroy another
// instance that a newly loaded scene brought, as soon as the search returns it. Callers do not
// keep the result.
//
// The search goes through the live instances of the class, which each instance joins when it is
// made and leaves when it goes, rather than through every object of the scenes: it finds the same
// component a walk of the scenes would (the first in scene order on an active object), at the cost
// of the few instances there are.
#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneOrder.h"

namespace CoustomAdsScriptsByKX {

template <class T>
class Singlton : public engine::Component {
  public:
    Singlton() { Live().push_back(this); }
    ~Singlton() override { std::erase(Live(), this); }

    // The stored instance; reading through it when there is none raises a null-reference error.
    [[nodiscard]] static engine::Ref<T> Instance();

  private:
    // The first instance in scene order on an active object of a loaded scene of `engine`.
    [[nodiscard]] static T* Find(engine::Engine& engine);
    // Every instance made on this thread (each engine runs on its own) and not yet gone.
    [[nodiscard]] static std::vector<Singlton*>& Live() {
        static thread_local std::vector<Singlton*> live;
        return live;
    }

    static inline engine::Ref<T> instance_;
};

template <class T>
T* Singlton<T>::Find(engine::Engine& engine) {
    T* best = nullptr;
    for (Singlton* candidate : Live()) {
        if (!candidate->IsAttached() || candidate->IsDestroyed()) continue;
        engine::GameObject& object = candidate->Object();
        if (&object.GetEngine() != &engine || !object.ActiveInHierarchy()) continue;
        const engine::Scene* scene = object.OwningScene();
        if (scene != &engine.ActiveScene() && scene != &engine.SurvivorScene()) continue;
        T* found = static_cast<T*>(candidate);
        if (!best || engine::PrecedesInSceneOrder(engine, *found, *best)) best = found;
    }
    return best;
}

template <class T>
engine::Ref<T> Singlton<T>::Instance() {
    engine::Engine& engine = engine::Engine::Current();
    T* found = Find(engine);
    T* stored = instance_.Get();
    if (stored == nullptr) {
        instance_ = found;
        return instance_;
    }
    if (found == stored)
        engine.DontDestroyOnLoad(stored->Object());
    else if (found != nullptr)
        engine.Destroy(*found);
    return instance_;
}

}  // namespace CoustomAdsScriptsByKX
