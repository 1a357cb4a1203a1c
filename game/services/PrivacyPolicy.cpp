/*
 * Keeps the name of the scene that opened the policy in a static string, so that it outlives the
 * scene loads between opening the policy and going back.
 */
#include "game/services/PrivacyPolicy.h"

#include "engine/Engine.h"
#include "game/SceneNames.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"

std::string& PrivacyPolicy::OpenedFrom() {
    static std::string from;
    return from;
}

void PrivacyPolicy::OpenFrom(const std::string& from) {
    SoundManager::Instance->PlayClickSound();
    OpenedFrom() = from;
    engine::Engine::Current().LoadScene(scene_names::kPrivacyPolicy);
}

void PrivacyPolicy::OnFirstFrame() {
    AdManager::Instance()->DestroyBanner();
}

void PrivacyPolicy::OnAgreeButtonClick() {
    PlayerData::SetInt(kAcceptedKey, 1);
    GetEngine().LoadScene(scene_names::kHomeScreen);
}

void PrivacyPolicy::OnBackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    // A copy, since OpenedFrom returns the string itself and the next line empties it.
    std::string back = OpenedFrom().empty() ? scene_names::kHomeScreen : OpenedFrom();
    OpenedFrom().clear();
    GetEngine().LoadScene(back);
}
