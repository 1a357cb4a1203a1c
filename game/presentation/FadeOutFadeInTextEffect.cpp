/*
 * Fades a label by rewriting its captured red, green and blue with a new alpha, which the ramps
 * read back from the label itself. Enabling captures the colour first and then may start a rise; a
 * finished rise can hand over to an endless glow. Fading out stops that glow, restores the
 * captured colour and falls from there.
 */
#include "game/presentation/FadeOutFadeInTextEffect.h"

#include "engine/GameObject.h"
#include "game/presentation/FadeRamp.h"

namespace {
constexpr double kGlowHold = 1.0;
}  // namespace

void FadeOutFadeInTextEffect::OnEnabled() {
    text = GetComponent<engine::ui::Text>();
    if (text) _textColor = text->color;
    button = GetComponent<engine::ui::Button>();
    if (isAudtoFadeInFadeOut) StartRoutine(Toggle(true));
}

void FadeOutFadeInTextEffect::OnDisabled() {
    if (!isAudtoFadeInFadeOut) return;
    // Only the alpha of the saved colour is cleared, so the next enable captures the same hue at
    // alpha 0 and rises from nothing.
    _textColor.a = 0;
    if (text) text->color = _textColor;
    // The disable has ended the fade under way; the next enable starts afresh.
    isCorotineRunning = false;
}

void FadeOutFadeInTextEffect::ColorUp() {
    StartRoutine(Toggle(true));
}

void FadeOutFadeInTextEffect::ColorDown() {
    // A glow left running would raise the alpha again while the fall lowers it.
    if (glowingCorotine) StopRoutine(glowingCorotine);
    glowingCorotine = {};
    // Puts the captured alpha back as the fall's starting point; if that is 0, the fall ends at
    // once and the listener is still called.
    text->color = _textColor;
    StartRoutine(Toggle(false));
}

void FadeOutFadeInTextEffect::SetAlpha(float alpha) {
    text->color = {_textColor.r, _textColor.g, _textColor.b, alpha};
}

engine::Routine FadeOutFadeInTextEffect::Toggle(bool isUp) {
    isCorotineRunning = true;
    auto read = [this] { return text->color.a; };
    auto write = [this](float a) { SetAlpha(a); };
    if (isUp) {
        co_await presentation::RiseAlpha(read, write, kMaxAlpha, IncreseSpeed);
        // Only a completed rise touches the button; a fall leaves it as it is.
        if (button) button->interactable = true;
        if (continueGlowing) glowingCorotine = StartRoutine(StartGlow());
    } else {
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
        // Called before the flag below is cleared, so a listener still sees the fade as running.
        if (CallOnColorDownComplete) CallOnColorDownComplete();
    }
    isCorotineRunning = false;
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
