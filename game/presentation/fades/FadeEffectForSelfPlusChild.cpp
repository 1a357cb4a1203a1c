/*
 * Keeps one alpha, _currentApha, for the images and texts gathered on enable and paints it over
 * the two blend colours at each step. ColorUp and ColorDown pass a Toggle routine to FadeRoutines,
 * which stops the fade and glow under way before starting the new one. Toggle waits for a ramp
 * that moves the alpha through SetAlpha, then closes its ticket. Until OnEnabled has gathered the
 * lists, a fade has nothing to paint.
 */
#include "game/presentation/fades/FadeEffectForSelfPlusChild.h"

#include "engine/GameObject.h"
#include "game/presentation/fades/FadeRamp.h"

namespace {
constexpr double kCheckForActiveDelay = 2.0;
constexpr double kGlowHold = 1.0;
}  // namespace

void FadeEffectForSelfPlusChild::OnEnabled() {
    // OnEnabled runs again on each enable, so the lists are emptied first; otherwise every image
    // and text would be entered twice.
    img.clear();
    texts.clear();
    for (auto* i : Object().GetComponentsInChildren<engine::ui::Image>(true)) img.emplace_back(i);
    for (auto* t : Object().GetComponentsInChildren<engine::ui::Text>(true)) texts.emplace_back(t);
    if (!blendColor) {
        colorToBlend = engine::Color::White();
        textColorToBlend = engine::Color::White();
    }
    button = GetComponent<engine::ui::Button>();
    if (isSIsAudtoFadeInFadeOut) ColorUp();
    // Captured after the automatic start, as the effect always has: a fade-in that ended at once
    // has already written its colours.
    imageInitialColors.clear();
    textsInitialColors.clear();
    for (auto& i : img) imageInitialColors.push_back(i->color);
    for (auto& t : texts) textsInitialColors.push_back(t->color);
}

// A disable ends the fade under way; the next request starts afresh instead of being refused.
void FadeEffectForSelfPlusChild::OnDisabled() {
    StopAllRoutines();
    fades.Forget();
    isCorotineRunning = false;
}

void FadeEffectForSelfPlusChild::ColorUp() {
    if (fades.Fading() == presentation::FadeRoutines::Way::In) return;  // already rising
    if (Object().ActiveSelf()) {
        FadeIn();
    } else {
        // Looks once more after 2 seconds; if the object is still inactive then, the request
        // lapses.
        Invoke(kCheckForActiveDelay, [this] { CheckForActive(); });
    }
}

void FadeEffectForSelfPlusChild::CheckForActive() {
    // The direction is tested again because another fade-in may have started during the delay, for
    // example from OnEnabled.
    if (Object().ActiveSelf() && fades.Fading() != presentation::FadeRoutines::Way::In) FadeIn();
}

// Takes over from a fade-out or a glow at the alpha they reached.
void FadeEffectForSelfPlusChild::FadeIn() {
    fades.StartFade(*this, presentation::FadeRoutines::Way::In,
                    [this](presentation::FadeRoutines::Ticket t) { return Toggle(true, t); });
}

void FadeEffectForSelfPlusChild::ColorDown() {
    fades.StopGlow(*this);
    ApplyColor(false);
    fades.StartFade(*this, presentation::FadeRoutines::Way::Out,
                    [this](presentation::FadeRoutines::Ticket t) { return Toggle(false, t); });
}

void FadeEffectForSelfPlusChild::MakeColorDefult() {
    // Stopped before the colours go back, since a ramp still running would paint over them on its
    // next frame. _currentApha keeps its value.
    StopAllRoutines();
    fades.Forget();
    isCorotineRunning = false;
    ApplyColor(false);
}

void FadeEffectForSelfPlusChild::ApplyColor(bool _isEffect) {
    if (_isEffect) {
        for (auto& i : img) {
            // Replaces whatever alpha the blend colour was given in the scene.
            colorToBlend.a = _currentApha;
            i->color = colorToBlend;
        }
        for (auto& t : texts) {
            textColorToBlend.a = _currentApha;
            t->color = textColorToBlend;
        }
        return;
    }
    // Bounded by both sizes because the initial colours are captured later than the images; before
    // the first capture nothing is restored.
    for (std::size_t i = 0; i < img.size() && i < imageInitialColors.size(); ++i)
        img[i]->color = imageInitialColors[i];
    for (std::size_t i = 0; i < texts.size() && i < textsInitialColors.size(); ++i)
        texts[i]->color = textsInitialColors[i];
}

void FadeEffectForSelfPlusChild::SetAlpha(float alpha) {
    _currentApha = alpha;
    ApplyColor(true);
}

engine::Routine FadeEffectForSelfPlusChild::Toggle(bool isUp,
                                                   presentation::FadeRoutines::Ticket ticket) {
    isCorotineRunning = true;
    auto read = [this] { return _currentApha; };
    auto write = [this](float a) { SetAlpha(a); };
    if (isUp) {
        co_await presentation::RiseAlpha(read, write, maxAlpha, IncreseSpeed);
        if (button) button->interactable = true;
        // The glow has its own handle and leaves the fade's direction alone, so once End has run,
        // ColorUp is accepted while glowing.
        if (continueGlowing) fades.StartGlow(*this, StartGlow());
    } else {
        if (button) button->interactable = false;
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
    }
    // End returns false when a newer fade holds the ticket; the flag then belongs to that fade and
    // must stay set.
    if (fades.End(ticket)) isCorotineRunning = false;
}

engine::Routine FadeEffectForSelfPlusChild::StartGlow() {
    auto read = [this] { return _currentApha; };
    auto write = [this](float a) { SetAlpha(a); };
    for (;;) {
        // Right after a fade-in the alpha is already past maxAlpha, so this rise takes no step and
        // the glow opens with the hold.
        co_await presentation::RiseAlpha(read, write, maxAlpha, IncreseSpeed);
        co_await engine::WaitSeconds{kGlowHold};
        co_await presentation::FallAlpha(read, write, IncreseSpeed);
    }
}
