#pragma once
// Fades the one image on its object in and out by a fixed alpha step each frame, optionally
// glowing after a fade-in or fading out again by itself, and tells listeners when a fade-in or a
// fade-out has completed. The alpha is read from the image itself, so the fade continues from
// whatever the image shows; a request for the other way takes over from there.
//
// With the automatic start, disabling the object puts the image back to the colour it was enabled
// with, made transparent when hideOnClose is on, so the next enable fades in from nothing.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/fades/FadeRoutines.h"

class FadeOutFadeInEffect : public engine::Component {
  public:
    // scene fields
    bool isSIsAudtoFadeInFadeOut = false;
    float IncreseSpeed = 0.005f;
    bool continueGlowing = false;
    bool isCorotineRunning = false;
    float maxAlpha = 0.9f;
    bool hideOnClose = true;
    bool blendColor = false;  // false: the effect keeps the image's own colour
    engine::Color colorToBlend{0, 1, 0, 1};
    bool isAutoFadeOut = false;  // fade out again as soon as a fade-in completes
    std::function<void()> CallOnColorDownComplete;
    std::function<void()> CallOnColorUpComplete;

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // operations
    void ColorUp();
    void CheckForActive();
    void ColorDown();

  private:
    engine::Routine Toggle(bool isUp, presentation::FadeRoutines::Ticket ticket);
    engine::Routine StartGlow();
    void StartFadeIn();
    void SetAlpha(float alpha);
    void RestoreOnClose();

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> img;
    presentation::FadeRoutines fades;  // the fade and the glow, one of each at most
    engine::Color imageInitialColor;
};
