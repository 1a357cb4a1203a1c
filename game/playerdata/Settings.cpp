/*
 * Turns each player switch and volume into a read or write of the preference store at the moment
 * of the call, holding no copy in memory, so a change shows in the next read. The on/off switches
 * go through StoredBool, the volumes go to GameStore directly as floats. The getter and setter of
 * a pair must share one key and one encoding, or a switch would read back as its opposite.
 */
#include "game/playerdata/Settings.h"

#include <string>
#include <string_view>

#include "game/playerdata/GameStore.h"
#include "game/playerdata/StoredBool.h"

namespace {
// The stored values are found by these strings: with one renamed, a player's earlier choice is no
// longer read and the getter falls back to its default.
constexpr std::string_view kHaptics = "isHapticsOn";
constexpr std::string_view kConsent = "CCPA";
constexpr std::string_view kConsentAnswered = "CCPAAnswered";
constexpr std::string_view kSoundFx = "isSoundFx";
constexpr std::string_view kMusicFx = "isMusicFx";
constexpr std::string_view kNotifications = "isNotifications";
constexpr std::string_view kSoundVolume = "soundVolume";
constexpr std::string_view kMusicVolume = "musicVolume";
}  // namespace

bool Settings::isHapticsOn() {
    return StoredBool::GetInverted(kHaptics);
}
void Settings::isHapticsOn(bool value) {
    StoredBool::SetInverted(kHaptics, value);
}

bool Settings::isCCPA_GDPR() {
    return StoredBool::GetExactlyOne(kConsent);
}
// Every write of the consent is the player's answer, so the two are stored together: a crash
// between them could otherwise leave a decline that the consent screen asks for again.
void Settings::isCCPA_GDPR(bool value) {
    // A decline stores 0 and 1, so isCCPA_GDPR() reads false while isConsentAnswered() reads true.
    GameStore().SetMany({{std::string(kConsent), std::int32_t{value ? 1 : 0}},
                         {std::string(kConsentAnswered), std::int32_t{1}}});
}

bool Settings::isConsentAnswered() {
    return StoredBool::GetExactlyOne(kConsentAnswered);
}

bool Settings::isSoundFx() {
    return StoredBool::GetInverted(kSoundFx);
}
void Settings::isSoundFx(bool value) {
    StoredBool::SetInverted(kSoundFx, value);
}

bool Settings::isMusicFx() {
    return StoredBool::GetInverted(kMusicFx);
}
void Settings::isMusicFx(bool value) {
    StoredBool::SetInverted(kMusicFx, value);
}

bool Settings::isNotifications() {
    return StoredBool::GetInverted(kNotifications);
}
void Settings::isNotifications(bool value) {
    StoredBool::SetInverted(kNotifications, value);
}

float Settings::soundVolume() {
    return GameStore().GetFloat(kSoundVolume, 1.0f);
}
void Settings::soundVolume(float value) {
    GameStore().SetFloat(kSoundVolume, value);
}

float Settings::musicVolume() {
    return GameStore().GetFloat(kMusicVolume, 1.0f);
}
void Settings::musicVolume(float value) {
    GameStore().SetFloat(kMusicVolume, value);
}
