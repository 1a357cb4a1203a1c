#pragma once
// The player's economy and progress, read from and written to the preference store at the moment
// of use (never cached), and the change events screens subscribe to while they are enabled.
//
// Each property is a getter and a setter of the same name: PlayerData::Coins() reads,
// PlayerData::Coins(n) writes. A write of Coins, Spins or selectedSkin raises its event inside the
// write, even when the value did not change; coin and spin listeners get the value read back from
// the store.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "game/playerdata/CustomTime.h"

class PlayerData {
  public:
    PlayerData() = delete;

    using CountCallback = engine::Callback<std::int32_t>;
    using ChangeCallback = engine::Callback<>;

    // ---- properties ----
    [[nodiscard]] static std::int32_t Coins();
    static void Coins(std::int32_t value);
    [[nodiscard]] static std::int32_t Spins();
    static void Spins(std::int32_t value);
    [[nodiscard]] static std::int32_t AvilableDailyReward();
    static void AvilableDailyReward(std::int32_t value);
    [[nodiscard]] static std::int32_t selectedSkin();
    static void selectedSkin(std::int32_t value);
    [[nodiscard]] static float weight();
    static void weight(float value);
    [[nodiscard]] static float Bounciness();
    static void Bounciness(float value);
    [[nodiscard]] static std::int32_t IsSpinsNotFirstTime();
    static void IsSpinsNotFirstTime(std::int32_t value);
    [[nodiscard]] static std::int32_t IsDailyNotFirstTime();
    static void IsDailyNotFirstTime(std::int32_t value);
    [[nodiscard]] static std::string PlayerName();
    static void PlayerName(std::string_view value);
    // The same stored switch as Settings::isHapticsOn.
    [[nodiscard]] static bool isHapticsOn();
    static void isHapticsOn(bool value);

    // ---- change events ----
    static void ResigterOnCoinsChange(CountCallback callback);
    static void DeResigterOnCoinsChange(const CountCallback& callback);
    static void ResigterOnSpinsChange(CountCallback callback);
    static void DeResigterOnSpinsChange(const CountCallback& callback);
    static void ResigterOnSelectedBallChange(ChangeCallback callback);
    static void DeResigterOnSelectedBallChange(const ChangeCallback& callback);

    // ---- bought items (exactly-one encoding) ----
    [[nodiscard]] static bool isItemBaughted(std::string_view key);
    static void setItemBaughted(std::string_view key);
    // The item's flag set and `price` taken from the coins in one store write, so that no
    // interruption leaves coins paid for nothing or the item owned unpaid.
    static void BuyItem(std::string_view key, std::int32_t price);

    // ---- stored times: six integer keys, base + "_year", "_month", "_date", "_hour", "_min",
    // "_seconds"; a base never written reads back as all zeros ----
    static void SetTime(std::string_view key, const CustomTime& time);
    [[nodiscard]] static CustomTime GetTime(std::string_view key);

    // ---- pass-throughs ----
    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultVal);
    static void SetInt(std::string_view key, std::int32_t val);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultVal);
    static void SetString(std::string_view key, std::string_view str);
    static void SetFloat(std::string_view key, float str);
    [[nodiscard]] static float GetFloat(std::string_view key);

  private:
    static inline engine::Event<std::int32_t> OnCoinsChange;
    static inline engine::Event<std::int32_t> OnSpinsChange;
    static inline engine::Event<> OnSelectedBallChange;
};
