/*
 * Handles the consent screen's buttons. Both answers go through Answer, which differs only in the
 * flag it stores, and the terms button opens a page picked from the configuration by app
 * identifier.
 */
#include "game/services/CCPA.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/ConfigKeys.h"

void CCPA::OnAgreeButtonClick() {
    Answer(true);
}

void CCPA::OnDeclineButtonClick() {
    Answer(false);
}

void CCPA::Answer(bool consent) {
    SoundManager::Instance->PlayClickSound();
    Settings::isCCPA_GDPR(consent);
    // The call carries no answer of its own, so the setting is stored before it.
    AdManager::Instance()->CBC->ReportPrivacyConsent();
    GetEngine().LoadScene(NextSceneName);
}

void CCPA::openTerms() {
    SoundManager::Instance->PlayClickSound();
    engine::Device& device = GetEngine().device;
    device.Urls().Open(TermsPageFor(device.app.identifier, device.config));
}

std::string CCPA::TermsPageFor(std::string_view applicationIdentifier,
                               const engine::net::Configuration& config) {
    namespace keys = game_config::keys;
    std::string id(applicationIdentifier);
    // Taking each character as unsigned char matters: std::tolower has undefined behaviour for
    // negative values other than EOF.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (id.find("talvexa") != std::string::npos) return config.Get(keys::kTermsUrlTalvexa);
    if (id.find("quorin") != std::string::npos) return config.Get(keys::kTermsUrlQuorin);
    return config.Get(keys::kTermsUrl);
}
