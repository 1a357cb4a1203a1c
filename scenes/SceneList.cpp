#include "scenes/SceneList.h"

#include "engine/Scene.h"
#include "scenes/consent/ConsentScenes.h"
#include "scenes/effects/EffectsGallery.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/levelselection/LevelSelectionScene.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/splash/SplashScene.h"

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
    effects::RegisterEffectsGallery(registry);
}

}  // namespace scenes
