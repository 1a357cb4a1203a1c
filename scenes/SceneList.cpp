/*
 * Passes one registry through each scene group's own register function, which adds that group's
 * names and builders to it, so a group left out of this list is not registered by this call.
 */
#include "scenes/SceneList.h"

#include "engine/Scene.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/demo/DemoScenes.h"
#include "scenes/effects/EffectsGallery.h"
#include "scenes/game/GameScene.h"
#include "scenes/skins/SkinScene.h"
#include "scenes/spin/SpinSceneContent.h"
#include "scenes/video/VideoScene.h"

namespace scenes {

void RegisterAll(engine::SceneRegistry& registry) {
    demo::RegisterDemoScenes(registry);
    game::RegisterGameScene(registry);
    skins::RegisterSkinScene(registry);
    daily::RegisterDailyScene(registry);
    spin::RegisterSpinScene(registry);
    video::RegisterVideoScene(registry);
    effects::RegisterEffectsGallery(registry);
}

}  // namespace scenes
