/*
 * The image's own alpha is the fade's state: each ramp step reads it back from the image and
 * writes the blend colour with a new alpha. Enabling captures the colour before any fade starts,
 * because restoring and fading out both depend on it. A toggle routine runs one fade, sets the
 * button and calls the listeners, while closing stops every routine and resets the bookkeeping.
 */
#include "game/presentation/FadeOutFadeInEffect.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/presentation/FadeRamp.h"

namespace {
constexpr double kCheckForActiveDelay = 2.0;
}  // namespace

void FadeOutFadeInEffect::OnEnabled() {
    img = GetComponent<engine::ui::Image>();
    if (img) imageInitialColor = img->color;
    // Taken after the capture above, so without blending the fade changes nothing but alpha.
    if (!blendColor) colorToBlend = imageInitialColor;
    button = GetComponent<engine::ui::Button>();
    if (isSIsAudtoFadeInFadeOut) ColorUp();
}

void FadeOutFadeInEffect::OnDisabled() {
    RestoreOnClose();
}

void FadeOutFadeInEffect::OnDestroyed() {
    RestoreOnClose();
}

// Shared by disable and destroy; running it twice does no harm, since the second pass writes the
// same values.
void FadeOutFadeInEffect::RestoreOnClose() {
    if (isSIsAudtoFadeInFadeOut) {
        // The zero alpha is written to the image, so the next enable captures a transparent colour
        // and the rise starts from 0.
        if (hideOnClose) imageInitialColor.a = 0;
        if (img) img->color = imageInitialColor;
    }
    StopAllRoutines();
    glowingCorotine = {};
    // A fade cut off by the disable must not block the next enable's fade-in.
    isCorotineRunning = false;
}

void FadeOutFadeInEffect::ColorUp() {
    // A second request during a fade is dropped, so two rises do not step the same image at double
    // speed.
    if (isCorotineRunning) return;
    if (Object().ActiveSelf()) {
        StartFadeIn();
    } else {
        Invoke(kCheckForActiveDelay, [this] { CheckForActive(); });
    }
}

void FadeOutFadeInEffect::CheckForActive() {
    if (Object().ActiveSelf()) StartFadeIn();
}

void FadeOutFadeInEffect::StartFadeIn() {
    // Catches what is thrown while the routine is being started and logs it, so enabling the
    // object still completes. Errors from later frames do not pass through here.
    try {
        StartRoutine(Toggle(true));
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

void FadeOutFadeInEffect::ColorDown() {
    if (glowingCorotine) StopRoutine(glowingCorotine);
    glowingCorotine = {};
    // The fall reads its start from the image, so this sets its length: a captured alpha of 1 at
    // 0.005 a frame takes about 200 frames.
    img->color = imageInitialColor;
    StartRoutine(Toggle(false));
}

void FadeOutFadeInEffect::SetAlpha(float alpha) {
    colorToBlend.a = alpha;
    img->color = colorToBlend;
}

engine::Routine FadeOutFadeInEffect::Toggle(bool isUp) {
    isCorotineRunning = true;
    auto read = [this] { return img->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    if (isUp) {
        co_await presentation::RiseAlpha(read, write, maxAlpha, IncreseSpeed);
        if (button) button->interactable = true;
        // Listeners run while the running flag is still set, so a ColorUp called from inside one
        // returns without starting anything.
        if (CallOnColorUpComplete) CallOnColorUpComplete();
        if (isAutoFadeOut) StartRoutine(Toggle(false));
        // The handle is kept so that ColorDown can stop the glow before it starts its own fall.
        if (continueGlowing) glowingCorotine = StartRoutine(StartGlow());
        isCorotineRunning = false;
    } else {
        if (button) button->interactable = false;
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
        if (CallOnColorDownComplete) CallOnColorDownComplete();
        isCorotineRunning = false;
    }
}

engine::Routine FadeOutFadeInEffect::StartGlow() {
    auto read = [this] { return img->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    for (;;) {
        co_await presentation::RiseAlpha(read, write, maxAlpha, IncreseSpeed);
        co_await engine::NextFrame{};  // this member holds the top for one frame only
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
    }
}
