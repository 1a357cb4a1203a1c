#pragma once
// The settings panel: three switches (consent, vibration, notifications) shown as pairs of
// objects of which one is visible, and the sound-effect and music volumes on two sliders, each
// with an icon that shows whether its volume is above zero. The sliders show the stored volumes
// from the first drawn frame; every change is stored at once, and close stores a volume the
// player has moved (never one they left alone) and returns to the home screen.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class PlayerData_Settings : public engine::Component {
  public:
    static constexpr double kApplyVolumeDelay = 0.5;
    using Pair = std::array<engine::Ref<engine::GameObject>, 2>;
    using Icons = std::array<std::shared_ptr<const engine::ui::Picture>, 2>;

    // ---- scene fields: [0] shown when on, [1] when off ----
    Pair ConsentToggle;
    Pair vibrationsToggle;
    Pair notificationToggle;
    Icons soundToggle;  // [0] for a volume above zero, [1] for zero
    Icons musicToggle;
    engine::Ref<engine::ui::Image> soundFx;  // shows the current sound icon
    engine::Ref<engine::ui::Image> musicFx;  // shows the current music icon
    engine::Ref<engine::ui::Slider> sounds;  // sound-effects volume, 0 to 1
    engine::Ref<engine::ui::Slider> music;   // music volume, 0 to 1

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnFirstFrame() override;

    // ---- operations for the scene's controls ----
    void onConsentCLick();
    void onVibrationCLick();
    void onNotificationsCLick();
    void SoundSettingsChange();
    void OnCloseButtonClick();

    // ---- display refreshes ----
    void ApplyOnConsentCLick();
    void ApplyOnVibrationsCLick();
    void ApplyOnNotificationCLick();
    void ApplyVolume();
    void applyVolumIcons();

  private:
    static void ShowPair(const Pair& pair, bool on);
    [[nodiscard]] static float Audible(float stored);
    void StoreVolumes();

    // What the sliders showed when last refreshed or stored: a slider away from it was moved.
    float shownMusic = 0;
    float shownSound = 0;
};
