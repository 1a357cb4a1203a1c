/*
 * Hands each call on unchanged, keeping no state of its own, so the values are the same ones
 * PlayerData reads and writes.
 */
#include "game/playerdata/PlayerInfo.h"

#include "game/playerdata/GameStore.h"
#include "game/playerdata/PlayerData.h"

std::int32_t PlayerInfo::GetInt(std::string_view key, std::int32_t defaultVal) {
    return PlayerData::GetInt(key, defaultVal);
}
void PlayerInfo::SetInt(std::string_view key, std::int32_t val) {
    PlayerData::SetInt(key, val);
}
std::string PlayerInfo::GetString(std::string_view key, std::string_view defaultVal) {
    return PlayerData::GetString(key, defaultVal);
}
void PlayerInfo::SetString(std::string_view key, std::string_view str) {
    PlayerData::SetString(key, str);
}
void PlayerInfo::SetFloat(std::string_view key, float str) {
    PlayerData::SetFloat(key, str);
}
// Goes to the store directly because PlayerData::GetFloat takes no default to pass on.
float PlayerInfo::GetFloat(std::string_view key, float str) {
    return GameStore().GetFloat(key, str);
}
