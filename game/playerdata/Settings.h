#pragma once
// Volumes and on/off switches, read from and written to the preference store at the moment of use.
// Vibration, notifications, sound and music are on for a fresh install (inverted encoding); consent
// is not given until a 1 is stored (exactly-one encoding).
class Settings {
  public:
    Settings() = delete;

    [[nodiscard]] static bool isHapticsOn();
    static void isHapticsOn(bool value);
    [[nodiscard]] static bool isCCPA_GDPR();
    // Storing the consent, yes or no, also records that the player has answered.
    static void isCCPA_GDPR(bool value);
    // The player has answered the consent question ("CCPAAnswered" = 1): on the consent screen,
    // either way, or with the switch in Settings. Only a player who never answered is asked.
    [[nodiscard]] static bool isConsentAnswered();
    [[nodiscard]] static bool isSoundFx();
    static void isSoundFx(bool value);
    [[nodiscard]] static bool isMusicFx();
    static void isMusicFx(bool value);
    [[nodiscard]] static bool isNotifications();
    static void isNotifications(bool value);
    // 0 to 1, stored as given; 1 when nothing is stored.
    [[nodiscard]] static float soundVolume();
    static void soundVolume(float value);
    [[nodiscard]] static float musicVolume();
    static void musicVolume(float value);
};
