#include "game/run/LevelNumber.h"

#include <string>

#include "engine/Log.h"
#include "game/playerdata/PlayerData.h"

// A damaged value is put right where it is stored, once: every later reader (the home screen, the
// level, its HUD, the score) then reads the same first level without a warning each.
std::int32_t LevelNumber::Current() {
    const std::int32_t stored = PlayerData::GetInt("SelectedLevel", kSelectedDefault);
    const std::int32_t level = FromStored(stored);
    if (level != stored) PlayerData::SetInt("SelectedLevel", level);
    return level;
}

std::int32_t LevelNumber::FromStored(std::int32_t stored) {
    if (stored < 0) {
        engine::Log::Warning("The stored level " + std::to_string(stored) +
                             " is below 0; the first level is played.");
        return 0;
    }
    return stored;
}
