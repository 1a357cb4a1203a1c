#include "scenes/demo/DemoServices.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace scenes::demo {

void DemoServices::OnCreated() {
    engine::Engine& e = GetEngine();
    // The first scene loaded again must not make a second set of services.
    for (DemoServices* other : e.FindObjectsOfType<DemoServices>(true)) {
        if (other != this) {
            e.Destroy(Object());
            return;
        }
    }
    e.DontDestroyOnLoad(Object());
    const std::int32_t before = e.Prefs().GetInt(kLaunchesKey, 0);
    const std::int32_t launches =
        before == std::numeric_limits<std::int32_t>::max() ? before : before + 1;
    e.Prefs().SetInt(kLaunchesKey, launches);
    engine::Log::Info("Services ready, launch " + std::to_string(launches));
}

}  // namespace scenes::demo
