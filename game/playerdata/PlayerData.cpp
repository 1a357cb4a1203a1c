/*
 * Gives typed access to the player's saved values, reading and writing the preference store on
 * each call without a copy in memory. Setters for coins, spins and the selected skin write first
 * and raise their event afterwards, so a listener that reads back sees the new value. The
 * remaining setters are silent. Times are spread over six integer keys that share a base name, and
 * a purchase writes its flag and the new balance together.
 */
#include "game/playerdata/PlayerData.h"

#include <utility>

#include "game/SaturatingMath.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/GameStore.h"
#include "game/playerdata/Settings.h"
#include "game/playerdata/StoredBool.h"

namespace {

// These strings are the saved format: changing one makes existing players' values read as missing.
// Item and pass-through keys share the same store, so they must not repeat these names.
constexpr std::string_view kCoins = "coins";
constexpr std::string_view kSpins = "spins";
constexpr std::string_view kAvilableDailyReward = "AvilableDailyReward";
constexpr std::string_view kSelectedSkin = "_selectedSkin";
constexpr std::string_view kWeight = "weight";
constexpr std::string_view kBounciness = "Bounciness";
constexpr std::string_view kDailyRewardFirst = "DailyRewardFirst";
constexpr std::string_view kName = "name";

// A key that was never written reads as 0, so a new player starts with no coins, no spins and skin
// 0.
std::int32_t Int(std::string_view key) {
    return GameStore().GetInt(key, 0);
}

// Stores a count and tells the listeners what the store now holds.
void WriteCount(std::string_view key, std::int32_t value,
                const engine::Event<std::int32_t>& event) {
    GameStore().SetInt(key, value);
    // Spares the second read when nobody listens.
    if (event.Empty()) return;
    event.Raise(Int(key));
}

// Builds names such as "SpinTime_year" from "SpinTime" and "_year".
std::string TimeKey(std::string_view base, std::string_view suffix) {
    std::string key(base);
    key += suffix;
    return key;
}

}  // namespace

// ---- properties ----

std::int32_t PlayerData::Coins() {
    return Int(kCoins);
}
// Stores the value as given, negative ones included; limits are up to the caller. The event is
// raised even when the count has not changed.
void PlayerData::Coins(std::int32_t value) {
    WriteCount(kCoins, value, OnCoinsChange);
}

std::int32_t PlayerData::Spins() {
    return Int(kSpins);
}
void PlayerData::Spins(std::int32_t value) {
    WriteCount(kSpins, value, OnSpinsChange);
}

std::int32_t PlayerData::AvilableDailyReward() {
    return Int(kAvilableDailyReward);
}
void PlayerData::AvilableDailyReward(std::int32_t value) {
    GameStore().SetInt(kAvilableDailyReward, value);
}

std::int32_t PlayerData::selectedSkin() {
    return Int(kSelectedSkin);
}
void PlayerData::selectedSkin(std::int32_t value) {
    GameStore().SetInt(kSelectedSkin, value);
    // Carries no value, so listeners have to read selectedSkin() themselves; it is also raised
    // when the same skin is chosen again.
    OnSelectedBallChange.Raise();
}

float PlayerData::weight() {
    return GameStore().GetFloat(kWeight, 0.0f);
}
void PlayerData::weight(float value) {
    GameStore().SetFloat(kWeight, value);
}

float PlayerData::Bounciness() {
    return GameStore().GetFloat(kBounciness, 0.0f);
}
void PlayerData::Bounciness(float value) {
    GameStore().SetFloat(kBounciness, value);
}

std::int32_t PlayerData::IsSpinsNotFirstTime() {
    return Int(GameConstants::spinFirstTime);
}
void PlayerData::IsSpinsNotFirstTime(std::int32_t value) {
    GameStore().SetInt(GameConstants::spinFirstTime, value);
}

std::int32_t PlayerData::IsDailyNotFirstTime() {
    return Int(kDailyRewardFirst);
}
void PlayerData::IsDailyNotFirstTime(std::int32_t value) {
    GameStore().SetInt(kDailyRewardFirst, value);
}

std::string PlayerData::PlayerName() {
    return GameStore().GetString(kName, "");
}
void PlayerData::PlayerName(std::string_view value) {
    GameStore().SetString(kName, value);
}

// Haptics belongs to Settings; forwarding both ways keeps a single stored answer.
bool PlayerData::isHapticsOn() {
    return Settings::isHapticsOn();
}
void PlayerData::isHapticsOn(bool value) {
    Settings::isHapticsOn(value);
}

// ---- change events ----

void PlayerData::ResigterOnCoinsChange(CountCallback callback) {
    OnCoinsChange.Register(std::move(callback));
}
// Needs a callback equal to the registered one, so callers must be able to build it again or keep
// it.
void PlayerData::DeResigterOnCoinsChange(const CountCallback& callback) {
    OnCoinsChange.Deregister(callback);
}
void PlayerData::ResigterOnSpinsChange(CountCallback callback) {
    OnSpinsChange.Register(std::move(callback));
}
void PlayerData::DeResigterOnSpinsChange(const CountCallback& callback) {
    OnSpinsChange.Deregister(callback);
}
void PlayerData::ResigterOnSelectedBallChange(ChangeCallback callback) {
    OnSelectedBallChange.Register(std::move(callback));
}
void PlayerData::DeResigterOnSelectedBallChange(const ChangeCallback& callback) {
    OnSelectedBallChange.Deregister(callback);
}

// ---- bought items ----

bool PlayerData::isItemBaughted(std::string_view key) {
    return StoredBool::GetExactlyOne(key);
}
void PlayerData::setItemBaughted(std::string_view key) {
    StoredBool::SetExactlyOne(key, true);
}

// Does not compare the price with the balance, so the caller checks that first: 100 coins and a
// price of 150 store -50. The subtraction stops at the 32-bit limits and does not wrap.
void PlayerData::BuyItem(std::string_view key, std::int32_t price) {
    // Flag and balance go to the store in one call, which keeps the purchase and its payment
    // together.
    GameStore().SetMany({{std::string(key), std::int32_t{1}},  // the exactly-one flag
                         {std::string(kCoins), SaturatingSub(Coins(), price)}});
    // The balance was written without the Coins setter, so its event has to be raised here.
    if (!OnCoinsChange.Empty()) OnCoinsChange.Raise(Coins());
}

// ---- stored times ----

void PlayerData::SetTime(std::string_view key, const CustomTime& time) {
    // The suffixes must match those in GetTime; a part written under another name would read back
    // as 0.
    engine::PreferenceStore& store = GameStore();
    store.SetInt(TimeKey(key, "_year"), time.year);
    store.SetInt(TimeKey(key, "_month"), time.month);
    store.SetInt(TimeKey(key, "_date"), time.date);
    store.SetInt(TimeKey(key, "_hour"), time.hour);
    store.SetInt(TimeKey(key, "_min"), time.min);
    store.SetInt(TimeKey(key, "_seconds"), time.seconds);
}

// The constructor takes year, month, date, hour, min, seconds, which is not the order of the
// struct's fields. For a key never stored, the date is 0 and IsStored() is false.
CustomTime PlayerData::GetTime(std::string_view key) {
    return CustomTime(Int(TimeKey(key, "_year")), Int(TimeKey(key, "_month")),
                      Int(TimeKey(key, "_date")), Int(TimeKey(key, "_hour")),
                      Int(TimeKey(key, "_min")), Int(TimeKey(key, "_seconds")));
}

// ---- pass-throughs ----

std::int32_t PlayerData::GetInt(std::string_view key, std::int32_t defaultVal) {
    return GameStore().GetInt(key, defaultVal);
}
// Raises no event: writing "coins" this way would leave coin listeners showing the old count.
void PlayerData::SetInt(std::string_view key, std::int32_t val) {
    GameStore().SetInt(key, val);
}
std::string PlayerData::GetString(std::string_view key, std::string_view defaultVal) {
    return GameStore().GetString(key, defaultVal);
}
void PlayerData::SetString(std::string_view key, std::string_view str) {
    GameStore().SetString(key, str);
}
void PlayerData::SetFloat(std::string_view key, float str) {
    GameStore().SetFloat(key, str);
}
// Takes no default, unlike GetInt and GetString: a missing key cannot be told from a stored 0.
float PlayerData::GetFloat(std::string_view key) {
    return GameStore().GetFloat(key, 0.0f);
}
