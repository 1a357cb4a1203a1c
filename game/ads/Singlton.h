#pragma once
// The generic scene singleton: a component of which one live instance is wanted, reached through
// the static Instance() of its own class (`class AdManager : public Singlton<AdManager>`).
//
// Every access searches the loaded scenes. The first access only finds and stores the instance;
// the next ones mark the stored instance's object to survive scene loads, and destroy another
// instance that a newly loaded scene brought, as soon as the search returns it. Callers do not
// keep the result.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

namespace CoustomAdsScriptsByKX {

template <class T>
class Singlton : public engine::Component {
  public:
    // The stored instance; reading through it when there is none raises a null-reference error.
    [[nodiscard]] static engine::Ref<T> Instance();

  private:
    static inline engine::Ref<T> instance_;
};

template <class T>
engine::Ref<T> Singlton<T>::Instance() {
    engine::Engine& engine = engine::Engine::Current();
    T* found = engine.FindObjectOfType<T>();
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
