/*
 * Reads the selected level from the player data and passes it through a check that turns negatives
 * into 0 and sets no upper limit.
 */
#include "game/run/LevelNumber.h"

#include <string>

#include "engine/Log.h"
#include "game/playerdata/PlayerData.h"

std::int32_t LevelNumber::Current() {
    return FromStored(PlayerData::GetInt("SelectedLevel", kSelectedDefault));
}

std::int32_t LevelNumber::FromStored(std::int32_t stored) {
    if (stored < 0) {
        engine::Log::Warning("The stored level " + std::to_string(stored) +
                             " is below 0; the first level is played.");
        return 0;
    }
    return stored;
}
