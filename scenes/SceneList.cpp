#include "scenes/SceneList.h"

#include "engine/Scene.h"
#include "scenes/demo/DemoScenes.h"
#include "scenes/effects/EffectsGallery.h"
#include "scenes/game/GameScene.h"

namespace scenes {

void RegisterAll(engine::SceneRegistry& registry) {
    demo::RegisterDemoScenes(registry);
    game::RegisterGameScene(registry);
    effects::RegisterEffectsGallery(registry);
}

}  // namespace scenes
