/*
 * Runs each pattern as a routine that waits, checks the setting and asks the device for one pulse,
 * giving up the rest when a request fails.
 */
#include "game/presentation/vibration/Haptics.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/playerdata/Settings.h"

Haptics& Haptics::FindOrAdd(engine::GameObject& holder) {
    if (Haptics* own = holder.GetComponent<Haptics>()) return *own;
    return holder.AddComponent<Haptics>();
}

void Haptics::SelectionButton() {
    StartRoutine(Startvibrate(1));
}
void Haptics::SuccessButton() {
    StartRoutine(Startvibrate(3));
}
void Haptics::FailureButton() {
    StartRoutine(Startvibrate(2));
}

engine::Routine Haptics::Startvibrate(std::int32_t count) {
    for (std::int32_t pulses = 0; pulses < count; ++pulses) {
        co_await engine::WaitSeconds{kPulseInterval};
        // A pulse skipped by the switch still uses up its turn, so switching vibration back on
        // midway lets only the remaining ones through.
        if (!Settings::isHapticsOn()) continue;
        if (!Pulse()) co_return;
    }
}

bool Haptics::Pulse() {
    try {
        GetEngine().device.Vibration().Vibrate();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        return false;
    }
}
