#include "game/presentation/fades/FadeOutFadeInEffect.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/presentation/fades/FadeRamp.h"

namespace {
constexpr double kCheckForActiveDelay = 2.0;
}  // namespace

void FadeOutFadeInEffect::OnEnabled() {
    img = GetComponent<engine::ui::Image>();
    if (img) imageInitialColor = img->color;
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

void FadeOutFadeInEffect::RestoreOnClose() {
    if (isSIsAudtoFadeInFadeOut) {
        if (hideOnClose) imageInitialColor.a = 0;
        if (img) img->color = imageInitialColor;
    }
    StopAllRoutines();
    fades.Forget();
    // A fade cut off by the disable must not block the next enable's fade-in.
    isCorotineRunning = false;
}

void FadeOutFadeInEffect::ColorUp() {
    if (fades.Fading() == presentation::FadeRoutines::Way::In) return;  // already rising
    if (Object().ActiveSelf()) {
        StartFadeIn();
    } else {
        Invoke(kCheckForActiveDelay, [this] { CheckForActive(); });
    }
}

void FadeOutFadeInEffect::CheckForActive() {
    if (Object().ActiveSelf() && fades.Fading() != presentation::FadeRoutines::Way::In)
        StartFadeIn();
}

// Takes over from a fade-out or a glow at the alpha the image shows.
void FadeOutFadeInEffect::StartFadeIn() {
    try {
        fades.StartFade(*this, presentation::FadeRoutines::Way::In,
                        [this](presentation::FadeRoutines::Ticket t) { return Toggle(true, t); });
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

void FadeOutFadeInEffect::ColorDown() {
    fades.StopGlow(*this);
    img->color = imageInitialColor;
    fades.StartFade(*this, presentation::FadeRoutines::Way::Out,
                    [this](presentation::FadeRoutines::Ticket t) { return Toggle(false, t); });
}

void FadeOutFadeInEffect::SetAlpha(float alpha) {
    colorToBlend.a = alpha;
    img->color = colorToBlend;
}

// A fade-in that fades out by itself goes on as the same fade, so a request in between takes
// over from it like from any other. It does not glow: the glow would pull against the fade-out.
engine::Routine FadeOutFadeInEffect::Toggle(bool isUp, presentation::FadeRoutines::Ticket ticket) {
    isCorotineRunning = true;
    auto read = [this] { return img->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    if (isUp) {
        co_await presentation::RiseAlpha(read, write, maxAlpha, IncreseSpeed);
        if (button) button->interactable = true;
        if (CallOnColorUpComplete) CallOnColorUpComplete();
        if (!fades.Current(ticket)) co_return;  // the listener asked for another fade
        if (!isAutoFadeOut) {
            if (continueGlowing) fades.StartGlow(*this, StartGlow());
            if (fades.End(ticket)) isCorotineRunning = false;
            co_return;
        }
        fades.Turn(ticket, presentation::FadeRoutines::Way::Out);
    }
    if (button) button->interactable = false;
    co_await presentation::FallAlpha(read, write, IncreseSpeed);
    if (CallOnColorDownComplete) CallOnColorDownComplete();
    if (fades.End(ticket)) isCorotineRunning = false;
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
