#include "game/screens/PlayerData_Settings.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/SceneNames.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/Demo.h"

namespace {

void Click() {
    SoundManager::Instance->PlayClickSound();
}

}  // namespace

// ---- lifecycle ----

void PlayerData_Settings::OnEnabled() {
    // Before the first drawn frame: a slider that showed the scene's value until the delayed
    // refresh could be stored as the player's choice by a quick CLOSE.
    ApplyVolume();
}

void PlayerData_Settings::OnFirstFrame() {
    ApplyOnConsentCLick();
    ApplyOnVibrationsCLick();
    ApplyOnNotificationCLick();
    Invoke(kApplyVolumeDelay, [this] { ApplyVolume(); });
}

// ---- switches ----

void PlayerData_Settings::onConsentCLick() {
    Click();
    Settings::isCCPA_GDPR(!Settings::isCCPA_GDPR());
    // The ad network hears a withdrawal (or a renewed yes) at once, not at the next launch.
    AdManager::Instance()->CBC->ReportPrivacyConsent();
    ApplyOnConsentCLick();
}

void PlayerData_Settings::onVibrationCLick() {
    Click();
    Settings::isHapticsOn(!Settings::isHapticsOn());
    ApplyOnVibrationsCLick();
}

void PlayerData_Settings::onNotificationsCLick() {
    Click();
    Settings::isNotifications(!Settings::isNotifications());
    // Off means no reminder comes any more, not only none after the next start.
    if (!Settings::isNotifications()) Demo::CancelReminders();
    ApplyOnNotificationCLick();
}

// ---- volumes ----

void PlayerData_Settings::SoundSettingsChange() {
    StoreVolumes();
    SoundManager::Instance->SoundSettingsChange();
}

void PlayerData_Settings::OnCloseButtonClick() {
    StoreVolumes();
    applyVolumIcons();
    Click();
    GetEngine().LoadScene(scene_names::kHomeScreen);
}

// Only a slider the player has moved since it was last shown or stored is written: the other
// keeps its stored value exactly (a stored value the slider cannot show is not overwritten by
// the nearest one it can).
void PlayerData_Settings::StoreVolumes() {
    if (music->Value() != shownMusic) {
        shownMusic = music->Value();
        Settings::musicVolume(shownMusic);
    }
    if (sounds->Value() != shownSound) {
        shownSound = sounds->Value();
        Settings::soundVolume(shownSound);
    }
}

// ---- display refreshes ----

void PlayerData_Settings::ApplyOnConsentCLick() {
    Click();
    ShowPair(ConsentToggle, Settings::isCCPA_GDPR());
}

void PlayerData_Settings::ApplyOnVibrationsCLick() {
    ShowPair(vibrationsToggle, Settings::isHapticsOn());
}

void PlayerData_Settings::ApplyOnNotificationCLick() {
    ShowPair(notificationToggle, Settings::isNotifications());
}

void PlayerData_Settings::ApplyVolume() {
    music->SetValueWithoutNotify(Audible(Settings::musicVolume()));
    sounds->SetValueWithoutNotify(Audible(Settings::soundVolume()));
    shownMusic = music->Value();
    shownSound = sounds->Value();
    applyVolumIcons();
}

// A stored volume that is not a number plays as silence; its slider shows it so.
float PlayerData_Settings::Audible(float stored) {
    return std::isnan(stored) ? 0.0f : stored;
}

void PlayerData_Settings::applyVolumIcons() {
    musicFx->sprite = musicToggle.at(Settings::musicVolume() > 0 ? 0 : 1);
    soundFx->sprite = soundToggle.at(Settings::soundVolume() > 0 ? 0 : 1);
}

void PlayerData_Settings::ShowPair(const Pair& pair, bool on) {
    pair.at(0)->SetActive(on);
    pair.at(1)->SetActive(!on);
}
