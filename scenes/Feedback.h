#pragma once
// The motion a screen's pieces get from the presentation effects, in one place so every screen
// moves alike: buttons press in and spring back, a screen's main action pulses, modal cards grow
// in each time they are shown.
namespace engine {
class GameObject;
}

namespace scenes {

// Press feedback: shrinks to 92 % while held, back to full size on release or when the finger
// slides off.
void AddPressFeedback(engine::GameObject& button);
// A slow pulse on the screen's main action.
void AddPulse(engine::GameObject& button);
// Grows the card from nothing (0.35 s, ease-out back) each time it is shown.
void AddGrowIn(engine::GameObject& card);

}  // namespace scenes
