#pragma once
// The one preference store of the running game. Every facade goes through here at the moment of
// use, so nothing about player data is ever held in memory.
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

[[nodiscard]] inline engine::PreferenceStore& GameStore() {
    return engine::Engine::Current().Prefs();
}
