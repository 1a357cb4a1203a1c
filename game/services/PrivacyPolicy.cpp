#include "game/services/PrivacyPolicy.h"

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/SceneNames.h"

void PrivacyPolicy::OnFirstFrame() {
    AdManager::Instance()->DestroyBanner();
}

void PrivacyPolicy::OnAgreeButtonClick() {
    PlayerData::SetInt(kAcceptedKey, 1);
    GetEngine().LoadScene(scene_names::kHomeScreen);
}
