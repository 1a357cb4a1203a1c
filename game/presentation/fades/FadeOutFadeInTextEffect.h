#pragma once
// Fades the one text label on its object in and out by a fixed alpha step each frame, keeping the
// label's own colour, and can glow after a fade-in with a one-second hold at the top. With the
// automatic start, disabling the object leaves the label transparent for the next fade-in. Each
// request takes over from the fade or glow under way at the alpha the label shows.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/fades/FadeRoutines.h"

class FadeOutFadeInTextEffect : public engine::Component {
  public:
    static constexpr float kMaxAlpha = 0.9f;

    // scene fields
    bool isAudtoFadeInFadeOut = false;
    float IncreseSpeed = 0.005f;
    bool continueGlowing = false;
    bool isCorotineRunning = false;
    std::function<void()> CallOnColorDownComplete;

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;

    // operations
    void ColorUp();
    void ColorDown();

  private:
    engine::Routine Toggle(bool isUp, presentation::FadeRoutines::Ticket ticket);
    engine::Routine StartGlow();
    void SetAlpha(float alpha);

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;
    presentation::FadeRoutines fades;  // the fade and the glow, one of each at most
    engine::Color _textColor;
};
