// The preference values a launch reads, as a store file on the device may hold them after a bad
// write, another app version or a hand edit: any rows in the prefs table (any key, any type tag,
// any storage class) are read and decoded as the game reads its store, then every value the game
// reads at start is read through the game's own accessors and checks. No input may crash, hang or
// leak; each must give a defined value.
//
// The rows live in one in-memory database kept for the whole run (emptied before each input), so
// a run costs no file work: the store's file handling (moving a damaged file aside, a full disk,
// kill -9) has tests of its own on real files.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/playerdata/TimeManager.h"
#include "game/run/LevelNumber.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sqlite/PrefsDatabase.h"

namespace {

// The table exactly as the store creates it, so the rows are what the game would find.
constexpr const char* kSchema =
    "PRAGMA user_version=1;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

void Bind(FuzzedDataProvider& in, sqlite3_stmt* statement, int index) {
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            sqlite3_bind_int64(statement, index, in.ConsumeIntegral<std::int64_t>());
            break;
        case 1:
            sqlite3_bind_double(statement, index, in.ConsumeFloatingPoint<double>());
            break;
        case 2: {
            const std::string text = in.ConsumeRandomLengthString(64);
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string bytes = in.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(statement, index);
            break;
    }
}

// The one in-memory store of the run, laid out exactly as the store creates its file.
sqlite3* MemoryStore() {
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        if (sqlite3_open(":memory:", &opened) != SQLITE_OK ||
            sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        return opened;
    }();
    return db;
}

// Replaces the store's rows with the fuzzed ones; false when SQLite itself refused them.
bool WriteRows(FuzzedDataProvider& in, sqlite3* db, std::vector<std::string>& keys) {
    if (sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &insert,
                                 nullptr) == SQLITE_OK;
    for (int row = 0; ok && row < 64 && in.remaining_bytes() > 0; ++row) {
        const std::string key = in.ConsumeRandomLengthString(40);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        keys.push_back(key);
        Bind(in, insert, 2);
        Bind(in, insert, 3);
        (void)sqlite3_step(insert);  // a NULL key is refused by the table; that is fine
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return ok;
}

// The store a launch would have: the rows as the game decodes them, in the engine's memory store.
std::unique_ptr<engine::PreferenceStore> StoreOf(const platform::PrefsOpenResult& read) {
    auto store = engine::MakeMemoryPreferenceStore();
    for (const auto& [key, value] : read.rows) {
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    store->SetInt(key, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    store->SetFloat(key, v);
                } else {
                    store->SetString(key, v);
                }
            },
            value);
    }
    return store;
}

// What a launch reads: the economy, the switches and volumes, the level, both cooldowns, the
// screens' own keys (level progress and stars, skins bought, the privacy answer, the house-ad
// rotation); then every key the file holds through every typed accessor, since a screen may read
// any of them as any type.
void ReadEverythingAtStart(const std::vector<std::string>& keys) {
    (void)PlayerData::Coins();
    (void)PlayerData::Spins();
    (void)PlayerData::AvilableDailyReward();
    (void)PlayerData::selectedSkin();
    (void)PlayerData::weight();
    (void)PlayerData::Bounciness();
    (void)PlayerData::IsSpinsNotFirstTime();
    (void)PlayerData::IsDailyNotFirstTime();
    (void)PlayerData::PlayerName();
    (void)PlayerData::isItemBaughted("skin_1");
    (void)Settings::isHapticsOn();
    (void)Settings::isCCPA_GDPR();
    (void)Settings::isSoundFx();
    (void)Settings::isMusicFx();
    (void)Settings::isNotifications();
    (void)Settings::soundVolume();
    (void)Settings::musicVolume();
    (void)LevelNumber::Current();
    (void)PlayerData::GetInt(GameConstants::spinFirstTime, 0);
    (void)PlayerData::GetInt("Level", 0);
    for (int level = 0; level <= 17; ++level)
        (void)PlayerData::GetInt("levelStars" + std::to_string(level), 0);
    for (int skin = 0; skin < 6; ++skin)
        (void)PlayerData::GetInt("Skin_" + std::to_string(skin) + "_Bought", 0);
    (void)PlayerData::GetInt("isPP", 0);
    (void)PlayerData::GetInt("houseAdCount", 0);
    for (const std::string& key : keys) {
        (void)PlayerData::GetInt(key, 0);
        (void)PlayerData::GetFloat(key);
        (void)PlayerData::GetString(key, "");
        (void)PlayerData::GetTime(key);
        (void)PlayerData::isItemBaughted(key);
    }
    for (const std::string& key : {GameConstants::spinTimeKey, GameConstants::DailyRewardTimeKey}) {
        bool canGiveReward = false;
        std::int32_t totalReward = 0;
        (void)TimeManager::GetTimeDifrance(canGiveReward, totalReward, key, 24 * 60);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<std::string> keys;
    if (!WriteRows(in, MemoryStore(), keys)) return 0;

    // One engine for the run, given each input's store as a launch would find it; the device
    // services are made anew, so each input is a launch of its own to the clock too.
    static engine::Engine engine;
    engine.SetPrefs(StoreOf(platform::PrefsDatabase::ReadRows(MemoryStore())));
    platform::HeadlessPlatform platform(engine);
    ReadEverythingAtStart(keys);
    return 0;
}
