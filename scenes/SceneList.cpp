#include "scenes/SceneList.h"

#include "engine/Scene.h"
#include "scenes/demo/DemoScenes.h"

namespace scenes {

void RegisterAll(engine::SceneRegistry& registry) {
    demo::RegisterDemoScenes(registry);
}

}  // namespace scenes
