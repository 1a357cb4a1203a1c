/*
 * Hands the session to the platform's saver, or only logs a line when there is no saver.
 */
#include "game/presentation/SaveReplayButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"

void SaveReplayButton::OnSaveReplay() {
    engine::Device& device = GetEngine().device;
    if (!device.sessions) {
        engine::Log::Info("This game keeps no replay of its session.");
        return;
    }
    device.sessions->SaveSession();
}
