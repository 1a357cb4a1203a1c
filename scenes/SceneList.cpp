#include "scenes/SceneList.h"

#include "engine/Scene.h"
#include "scenes/consent/ConsentScenes.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/effects/EffectsGallery.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/levelselection/LevelSelectionScene.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/skins/SkinScene.h"
#include "scenes/spin/SpinSceneContent.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/video/VideoScene.h"

namespace scenes {

void RegisterAll(engine::SceneRegistry& registry) {
    registry.Add(scene_names::kSplash, splash::BuildSplashScene);
    registry.Add(scene_names::kHomeScreen, home::BuildHomeScene);
    registry.Add(scene_names::kConsent, consent::BuildConsentScene);
    registry.Add(scene_names::kTracking, consent::BuildTrackingScene);
    registry.Add(scene_names::kPrivacyPolicy, consent::BuildPrivacyPolicyScene);
    registry.Add(scene_names::kLevelSelection, levelselection::BuildLevelSelectionScene);
    registry.Add(scene_names::kSettings, settings::BuildSettingsScene);
    game::RegisterGameScene(registry);
    skins::RegisterSkinScene(registry);
    daily::RegisterDailyScene(registry);
    spin::RegisterSpinScene(registry);
    video::RegisterVideoScene(registry);
    effects::RegisterEffectsGallery(registry);
}

}  // namespace scenes
