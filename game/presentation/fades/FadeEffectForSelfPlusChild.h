#pragma once
// Fades every image and text on its object and below in and out together, by a fixed alpha step
// each frame, and can glow (rise, hold a second, fall, again) after a fade-in. It remembers the
// colours it found when enabled and can put them back. A button on the same object is made
// interactable once a fade-in completes and not interactable while a fade-out runs, so a panel
// cannot be pressed while it disappears. A request for the other way takes over from the alpha
// shown, and a disable ends the fade under way, so the button is never left dead.
//
// Scenes start it by itself on enable or bind ColorUp, ColorDown and MakeColorDefult to events.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/fades/FadeRoutines.h"

class FadeEffectForSelfPlusChild : public engine::Component {
  public:
    // scene fields
    bool isSIsAudtoFadeInFadeOut = false;  // fade in by itself whenever the object is enabled
    float IncreseSpeed = 0.005f;           // alpha step per frame
    bool continueGlowing = false;          // glow endlessly after a completed fade-in
    bool isCorotineRunning = false;        // a fade-in or fade-out is under way
    float maxAlpha = 0.9f;
    bool blendColor = false;  // false: the effect colours become opaque white on enable
    engine::Color colorToBlend{0, 1, 0, 1};
    engine::Color textColorToBlend{0, 1, 0, 1};

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;

    // operations
    void ColorUp();
    void CheckForActive();
    void ColorDown();
    void MakeColorDefult();

    [[nodiscard]] float CurrentAlpha() const { return _currentApha; }

  private:
    void ApplyColor(bool _isEffect);
    engine::Routine Toggle(bool isUp, presentation::FadeRoutines::Ticket ticket);
    engine::Routine StartGlow();
    void FadeIn();
    void SetAlpha(float alpha);

    engine::Ref<engine::ui::Button> button;
    std::vector<engine::Ref<engine::ui::Image>> img;
    std::vector<engine::Ref<engine::ui::Text>> texts;
    float _currentApha = 1;
    presentation::FadeRoutines fades;  // the fade and the glow, one of each at most
    std::vector<engine::Color> imageInitialColors;
    std::vector<engine::Color> textsInitialColors;
};
