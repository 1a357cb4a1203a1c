/*
 * Checks how PlayerData, Settings and PlayerInfo map onto the preference store: key names,
 * defaults, and the encoding of switches and times. Tests write through one side and read through
 * the other, so a renamed key or a changed encoding shows up even when the facade still agrees
 * with itself. That matters because players' saved values are found by these exact strings. The
 * fixture starts each test with an empty store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/PlayerInfo.h"
#include "game/playerdata/Settings.h"

namespace {

class PlayerDataStoreTest : public ::testing::Test {
  protected:
    engine::Engine engine;  // a fresh in-memory store per test: a fresh install
    // Must stay below engine: members are initialised in order of declaration, and this one calls
    // into it.
    engine::PreferenceStore& store = engine.Prefs();
};

TEST_F(PlayerDataStoreTest, FreshInstallDefaults) {
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::Spins(), 0);
    EXPECT_EQ(PlayerData::selectedSkin(), 0);
    EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
    EXPECT_EQ(PlayerData::IsSpinsNotFirstTime(), 0);
    EXPECT_EQ(PlayerData::IsDailyNotFirstTime(), 0);
    EXPECT_EQ(PlayerData::weight(), 0.0f);
    EXPECT_EQ(PlayerData::Bounciness(), 0.0f);
    EXPECT_EQ(PlayerData::PlayerName(), "");
    EXPECT_EQ(Settings::soundVolume(), 1.0f);
    EXPECT_EQ(Settings::musicVolume(), 1.0f);
    EXPECT_TRUE(Settings::isHapticsOn());
    EXPECT_TRUE(PlayerData::isHapticsOn());
    EXPECT_TRUE(Settings::isNotifications());
    EXPECT_TRUE(Settings::isSoundFx());
    EXPECT_TRUE(Settings::isMusicFx());
    EXPECT_FALSE(Settings::isCCPA_GDPR());
    // With none of its keys stored, a time reads as a default CustomTime, so callers get no
    // separate sign that it was never set.
    EXPECT_EQ(PlayerData::GetTime(GameConstants::spinTimeKey), CustomTime());
    EXPECT_TRUE(store.Keys().empty()) << "reading must not write";
}

TEST_F(PlayerDataStoreTest, PropertiesUseTheirKeys) {
    PlayerData::Coins(1234);
    PlayerData::Spins(3);
    PlayerData::AvilableDailyReward(1);
    PlayerData::selectedSkin(4);
    PlayerData::weight(2.5f);
    PlayerData::Bounciness(0.7f);
    PlayerData::IsSpinsNotFirstTime(1);
    PlayerData::IsDailyNotFirstTime(1);
    // The name ends in a four-byte UTF-8 character, which must come back byte for byte.
    PlayerData::PlayerName("Ana \xF0\x9F\x92\xB0");
    Settings::soundVolume(0.25f);
    Settings::musicVolume(0.5f);

    // The fallback of -1 differs from the values written above, so a missing or misspelt key fails
    // instead of passing by chance.
    EXPECT_EQ(store.GetInt("coins", -1), 1234);
    EXPECT_EQ(store.GetInt("spins", -1), 3);
    EXPECT_EQ(store.GetInt("AvilableDailyReward", -1), 1);
    EXPECT_EQ(store.GetInt("_selectedSkin", -1), 4);
    EXPECT_EQ(store.GetFloat("weight", -1), 2.5f);
    // Exact comparison is intended: 0.7 has no exact binary form, so any lossy conversion on the
    // way to the store would show.
    EXPECT_EQ(store.GetFloat("Bounciness", -1), 0.7f);
    EXPECT_EQ(PlayerData::Bounciness(), 0.7f);
    EXPECT_EQ(store.GetInt("spinFirstTime", -1), 1);
    EXPECT_EQ(store.GetInt("DailyRewardFirst", -1), 1);
    EXPECT_EQ(store.GetString("name", ""), "Ana \xF0\x9F\x92\xB0");
    EXPECT_EQ(store.GetFloat("soundVolume", -1), 0.25f);
    EXPECT_EQ(store.GetFloat("musicVolume", -1), 0.5f);
}

// Nothing is cached: a value written behind the facade's back is what the facade reads next.
TEST_F(PlayerDataStoreTest, ReadsSeeDirectStoreWrites) {
    PlayerData::Coins(10);
    store.SetInt("coins", 99);
    EXPECT_EQ(PlayerData::Coins(), 99);
    store.DeleteKey("coins");
    EXPECT_EQ(PlayerData::Coins(), 0);
}

struct SwitchCase {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
    // True where a stored 0 means on, which makes the switch on by default; false where a stored 1
    // means on and the default is off.
    bool inverted;
};

// Haptics appears twice because Settings and PlayerData both expose it under one key and must
// agree on the encoding. The lambdas also settle which overload, getter or setter, is meant.
std::vector<SwitchCase> Switches() {
    return {
        {"isHapticsOn", [] { return Settings::isHapticsOn(); },
         [](bool v) { Settings::isHapticsOn(v); }, true},
        {"isHapticsOn", [] { return PlayerData::isHapticsOn(); },
         [](bool v) { PlayerData::isHapticsOn(v); }, true},
        {"isNotifications", [] { return Settings::isNotifications(); },
         [](bool v) { Settings::isNotifications(v); }, true},
        {"isSoundFx", [] { return Settings::isSoundFx(); }, [](bool v) { Settings::isSoundFx(v); },
         true},
        {"isMusicFx", [] { return Settings::isMusicFx(); }, [](bool v) { Settings::isMusicFx(v); },
         true},
        {"CCPA", [] { return Settings::isCCPA_GDPR(); }, [](bool v) { Settings::isCCPA_GDPR(v); },
         false},
        {"skin_3", [] { return PlayerData::isItemBaughted("skin_3"); },
         [](bool v) {
             // setItemBaughted takes no value and can only mark an item as owned, so the off case
             // writes the 0 directly.
             if (v)
                 PlayerData::setItemBaughted("skin_3");
             else
                 PlayerData::SetInt("skin_3", 0);
         },
         false},
    };
}

TEST_F(PlayerDataStoreTest, SwitchEncodingsWithOddStoredValues) {
    for (const SwitchCase& s : Switches()) {
        SCOPED_TRACE(s.key);
        // inverted: only 0 is on; exactly-one: only 1 is on
        for (const std::int32_t stored : {0, 1, 2, 5, -1}) {
            store.SetInt(s.key, stored);
            // Odd values read as off under both encodings: a stored 2 is neither 0 for the
            // inverted switches nor 1 for the others.
            EXPECT_EQ(s.get(), s.inverted ? stored == 0 : stored == 1) << "stored " << stored;
        }
        s.set(true);
        // Reading back with -7, which neither encoding writes, proves that the setter stored a
        // value even when that value is 0.
        EXPECT_EQ(store.GetInt(s.key, -7), s.inverted ? 0 : 1);
        s.set(false);
        EXPECT_EQ(store.GetInt(s.key, -7), s.inverted ? 1 : 0);
        store.DeleteKey(s.key);
        // A missing key reads like a stored 0: on for inverted switches, off for the rest.
        EXPECT_EQ(s.get(), s.inverted);
    }
}

TEST_F(PlayerDataStoreTest, StoredTimesUseSixKeysAndRoundTrip) {
    const CustomTime t(2024, 2, 29, 23, 58, 7);
    PlayerData::SetTime("DailyRewardTime", t);
    EXPECT_EQ(PlayerData::GetTime("DailyRewardTime"), t);
    EXPECT_EQ(store.GetInt("DailyRewardTime_year", 0), 2024);
    EXPECT_EQ(store.GetInt("DailyRewardTime_month", 0), 2);
    EXPECT_EQ(store.GetInt("DailyRewardTime_date", 0), 29);
    EXPECT_EQ(store.GetInt("DailyRewardTime_hour", 0), 23);
    EXPECT_EQ(store.GetInt("DailyRewardTime_min", 0), 58);
    EXPECT_EQ(store.GetInt("DailyRewardTime_seconds", 0), 7);
    // The store began empty, so this also shows that SetTime adds no marker or combined key beside
    // the six fields.
    EXPECT_EQ(store.Keys().size(), 6u);
    EXPECT_EQ(PlayerData::GetTime("SpinTime"), CustomTime()) << "bases do not share keys";

    // SetTime neither validates nor normalises, so code that reads a time must be ready for a
    // month of 2147483647 or a minute of -60.
    const CustomTime odd(-1, 2147483647, -2147483647 - 1, 99, -60, 61);  // kept as given
    PlayerData::SetTime("SpinTime", odd);
    EXPECT_EQ(PlayerData::GetTime("SpinTime"), odd);
}

TEST_F(PlayerDataStoreTest, PassThroughsReachTheStore) {
    PlayerInfo::SetInt("Level", 7);
    PlayerInfo::SetString("house", "x");
    PlayerInfo::SetFloat("f", 0.5f);
    // Written through PlayerInfo and read through PlayerData: both share one store and add no
    // prefix to the key.
    EXPECT_EQ(PlayerData::GetInt("Level", 0), 7);
    EXPECT_EQ(PlayerInfo::GetInt("absent", 42), 42);
    EXPECT_EQ(PlayerData::GetString("house", "d"), "x");
    EXPECT_EQ(PlayerInfo::GetString("absent", "d"), "d");
    EXPECT_EQ(PlayerData::GetFloat("f"), 0.5f);
    EXPECT_EQ(PlayerData::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerInfo::GetFloat("absent", 3.0f), 3.0f);
}

// These strings are storage keys as well as constants. Changing spinTimeKey, for example, would
// leave times already saved under SpinTime_year and its siblings unread.
TEST(GameConstantsTest, Values) {
    EXPECT_EQ(GameConstants::spinTimeKey, "SpinTime");
    EXPECT_EQ(GameConstants::DailyRewardTimeKey, "DailyRewardTime");
    EXPECT_EQ(GameConstants::spinFirstTime, "spinFirstTime");
    EXPECT_EQ(GameConstants::totalSpins, 5);
}

}  // namespace
