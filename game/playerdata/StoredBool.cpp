/*
 * Turns each switch into an integer and back, with 0 as the default, so a missing key reads the
 * same as a stored 0.
 */
#include "game/playerdata/StoredBool.h"

#include "game/playerdata/GameStore.h"

namespace StoredBool {

bool GetInverted(std::string_view key) {
    return GameStore().GetInt(key, 0) == 0;
}
void SetInverted(std::string_view key, bool value) {
    GameStore().SetInt(key, value ? 0 : 1);
}

bool GetExactlyOne(std::string_view key) {
    return GameStore().GetInt(key, 0) == 1;
}
void SetExactlyOne(std::string_view key, bool value) {
    GameStore().SetInt(key, value ? 1 : 0);
}

}  // namespace StoredBool
