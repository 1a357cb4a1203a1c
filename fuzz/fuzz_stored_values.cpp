// The preference values a launch reads, as a store file on the device may hold them after a bad
// write, another app version or a hand edit: any rows in the prefs table (any key, any type tag,
// any storage class) are opened as the game opens its store, then every value the game reads at
// start is read through the game's own accessors and checks. No input may crash, hang or leak;
// each must give a defined value.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/playerdata/TimeManager.h"
#include "game/run/LevelNumber.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The table exactly as the store creates it, so the rows are what the game would find.
constexpr const char* kSchema =
    "PRAGMA user_version=1;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

struct Scratch {
    Scratch() {
        std::string pattern =
            (fs::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/tr-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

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

// Writes the fuzzed rows into a fresh store file; false when SQLite itself refused the file.
bool WriteRows(FuzzedDataProvider& in, const fs::path& file, std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1,
                                  &insert, nullptr) == SQLITE_OK;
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
    sqlite3_close(db);
    return ok;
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
    static Scratch scratch;
    const fs::path file = scratch.dir / platform::SqlitePreferenceStore::kFileName;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
    FuzzedDataProvider in(data, size);
    std::vector<std::string> keys;
    if (!WriteRows(in, file, keys)) return 0;

    engine::Engine engine(platform::SqlitePreferenceStore::Open(scratch.dir, {}));
    platform::HeadlessPlatform platform(engine);
    ReadEverythingAtStart(keys);
    return 0;
}
