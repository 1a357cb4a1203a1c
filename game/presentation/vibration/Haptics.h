#pragma once
// Vibration feedback in three patterns: one pulse for a plain selection, three for a success,
// two for a failure, each pulse 0.2 s of game time after the previous one (the first 0.2 s after
// the call). Every call starts its own routine on this component, so patterns called in quick
// succession run side by side, and deactivating the object drops the pulses still waiting.
//
// Pulses follow the player's vibration switch ("isHapticsOn"), read at the moment of each pulse,
// so switching vibration off also silences a pattern already under way.
//
// Components that give vibrations do not share one instance: each finds or adds its own on its
// object (FindOrAdd) and calls the patterns on it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class Haptics : public engine::Component {
  public:
    // Seconds of game time before each pulse.
    static constexpr double kPulseInterval = 0.2;

    // The Haptics on `holder`, added there if it has none (a holder's addHapics).
    static Haptics& FindOrAdd(engine::GameObject& holder);

    virtual void SelectionButton();
    virtual void SuccessButton();
    virtual void WarningButton() {}
    virtual void FailureButton();
    virtual void RigidButton() {}
    virtual void SoftButton() {}
    virtual void LightButton() {}
    virtual void MediumButton() {}
    virtual void HeavyButton() {}

  private:
    engine::Routine Startvibrate(std::int32_t count);
    // One request for the platform's default vibration; false when it failed (logged).
    bool Pulse();
};
