/*
 * Fades one label, using the label's own alpha as the progress of the fade, so no separate value
 * can drift from what is shown. OnEnabled stores the label's colour, and SetAlpha combines its
 * red, green and blue with each new alpha. Requests go through FadeRoutines, which runs Toggle and
 * lets a newer fade replace an older one.
 */
#include "game/presentation/fades/FadeOutFadeInTextEffect.h"

#include "engine/GameObject.h"
#include "game/presentation/fades/FadeRamp.h"

namespace {
constexpr double kGlowHold = 1.0;
}  // namespace

void FadeOutFadeInTextEffect::OnEnabled() {
    text = GetComponent<engine::ui::Text>();
    // Must come before ColorUp, whose first step already changes the label.
    if (text) _textColor = text->color;
    button = GetComponent<engine::ui::Button>();
    if (isAudtoFadeInFadeOut) ColorUp();
}

void FadeOutFadeInTextEffect::OnDisabled() {
    // The disable has ended the fade under way; the next enable starts afresh.
    StopAllRoutines();
    // The routines are already stopped, so this only drops their handles and makes the old ticket
    // stale.
    fades.Forget();
    isCorotineRunning = false;
    if (!isAudtoFadeInFadeOut) return;
    _textColor.a = 0;
    if (text) text->color = _textColor;
}

// Takes over from whatever fade or glow runs, at the alpha the label shows.
void FadeOutFadeInTextEffect::ColorUp() {
    fades.StartFade(*this, presentation::FadeRoutines::Way::In,
                    [this](presentation::FadeRoutines::Ticket t) { return Toggle(true, t); });
}

void FadeOutFadeInTextEffect::ColorDown() {
    fades.StopGlow(*this);
    // The ramp reads its start from the label, so the fall begins at the alpha held in _textColor.
    text->color = _textColor;
    fades.StartFade(*this, presentation::FadeRoutines::Way::Out,
                    [this](presentation::FadeRoutines::Ticket t) { return Toggle(false, t); });
}

void FadeOutFadeInTextEffect::SetAlpha(float alpha) {
    text->color = {_textColor.r, _textColor.g, _textColor.b, alpha};
}

engine::Routine FadeOutFadeInTextEffect::Toggle(bool isUp,
                                                presentation::FadeRoutines::Ticket ticket) {
    isCorotineRunning = true;
    auto read = [this] { return text->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    if (isUp) {
        co_await presentation::RiseAlpha(read, write, kMaxAlpha, IncreseSpeed);
        if (button) button->interactable = true;
        if (continueGlowing) fades.StartGlow(*this, StartGlow());
    } else {
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
        if (CallOnColorDownComplete) CallOnColorDownComplete();
    }
    // The completion callback may have requested another fade; this ticket is then stale and the
    // flag is left to the new one.
    if (fades.End(ticket)) isCorotineRunning = false;
}

engine::Routine FadeOutFadeInTextEffect::StartGlow() {
    auto read = [this] { return text->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    for (;;) {
        co_await presentation::RiseAlpha(read, write, kMaxAlpha, IncreseSpeed);
        co_await engine::WaitSeconds{kGlowHold};
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
    }
}
