// The SQLite store in bad circumstances at launch: a damaged file is moved aside and the game
// starts fresh; a folder it cannot write leaves it running in memory. One warning each, no crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;
using prefs_test::LogCapture;
using prefs_test::TempDir;

[[nodiscard]] fs::path StoreFile(const TempDir& dir) {
    return dir.Root() / SqlitePreferenceStore::kFileName;
}

// A real store file with enough rows to span several pages.
void WriteGoodStore(const TempDir& dir) {
    auto store = SqlitePreferenceStore::Open(dir.Root(), {});
    for (int i = 0; i < 200; ++i)
        store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

[[nodiscard]] std::vector<fs::path> AsideFiles(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Root())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct DamageCase {
    const char* name;
    std::function<void(const TempDir&)> damage;
};

TEST(SqlitePreferenceStoreRecovery, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"not a database",
         [](const TempDir& d) {
             prefs_test::WriteBytes(StoreFile(d), "hello, not SQLite at all");
         }},
        {"pages overwritten",
         [](const TempDir& d) {
             WriteGoodStore(d);
             std::string bytes = prefs_test::ReadBytes(StoreFile(d));
             std::fill(bytes.begin() + 4096, bytes.end(),
                       '\xA5');  // every page after the header page
             prefs_test::WriteBytes(StoreFile(d), bytes);
         }},
        {"cut short",
         [](const TempDir& d) {
             WriteGoodStore(d);
             fs::resize_file(StoreFile(d), fs::file_size(StoreFile(d)) / 2);
         }},
        {"a prefs table without our columns",
         [](const TempDir& d) {
             prefs_test::WriteBytes(StoreFile(d), "");
             (void)prefs_test::QueryFile(StoreFile(d), "CREATE TABLE prefs(name TEXT, n INTEGER)");
         }},
        {"another program's tables",
         [](const TempDir& d) {
             prefs_test::WriteBytes(StoreFile(d), "");  // SQLite makes an empty file a database
             (void)prefs_test::QueryFile(StoreFile(d),
                                         "CREATE TABLE scores(name TEXT, points INTEGER)");
         }},
        {"a folder in its place", [](const TempDir& d) { fs::create_directory(StoreFile(d)); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.damage(dir);
        const bool wasFile = fs::is_regular_file(StoreFile(dir));
        const std::string damagedBytes = wasFile ? prefs_test::ReadBytes(StoreFile(dir)) : "";
        {
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
            ASSERT_EQ(log.Warnings().size(), 1u);
            EXPECT_NE(log.Warnings()[0].find("moved it to"), std::string::npos)
                << log.Warnings()[0];
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->Keys().empty());
            store->SetInt("coins", 12);
            EXPECT_TRUE(store->Flush());
            EXPECT_EQ(log.Warnings().size(), 1u);
        }
        const std::vector<fs::path> aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        if (wasFile) {
            EXPECT_TRUE(prefs_test::ReadBytes(aside[0]) == damagedBytes)
                << "the aside copy differs";
        }

        // The next launch finds the fresh store healthy and keeps the aside copy alone.
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
        EXPECT_TRUE(log.Warnings().empty());
        EXPECT_EQ(store->GetInt("coins", 0), 12);
        EXPECT_EQ(AsideFiles(dir).size(), 1u);
    }
}

// A sound store laid out a little differently from what this build makes keeps the player's values:
// a table beside ours is someone else's business (the store goes on as usual), and a layout from a
// newer build (as after installing an older one over it) is read and left exactly as it is, the
// game running on its values in memory. Only a file without a readable value table is moved aside.
TEST(SqlitePreferenceStoreRecovery, AnUnexpectedLayoutKeepsThePlayersValues) {
    struct Case {
        const char* name;
        const char* change;  // SQL run on a good store holding coins = 900
        bool writable;       // the store goes on writing the file
    };
    const Case cases[] = {
        {"one more table", "CREATE TABLE telemetry(at INTEGER, what TEXT)", true},
        {"one more index", "CREATE INDEX prefs_by_type ON prefs(type)", true},
        {"a newer user_version", "PRAGMA user_version=7", false},
        {"a newer version with more columns",
         "PRAGMA user_version=2; ALTER TABLE prefs ADD COLUMN changed INTEGER", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            auto store = SqlitePreferenceStore::Open(dir.Root(), {});
            store->SetInt("coins", 900);
            store->SetInt("level", 12);
            ASSERT_TRUE(store->Flush());
        }
        (void)prefs_test::QueryFile(StoreFile(dir), c.change);
        const std::string before = prefs_test::ReadBytes(StoreFile(dir));
        {
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
            EXPECT_EQ(store->GetInt("coins", 0), 900);
            EXPECT_EQ(store->GetInt("level", 0), 12);
            EXPECT_EQ(store->IsPersistent(), c.writable);
            EXPECT_EQ(log.Warnings().size(), c.writable ? 0u : 1u);
            store->SetInt("coins", 950);
            EXPECT_EQ(store->GetInt("coins", 0), 950);
            (void)store->Flush();
        }
        EXPECT_TRUE(AsideFiles(dir).empty());
        const std::string coins =
            prefs_test::QueryFile(StoreFile(dir), "SELECT value FROM prefs WHERE key = 'coins'");
        EXPECT_EQ(coins, c.writable ? "950" : "900");
        if (!c.writable) {
            EXPECT_TRUE(prefs_test::ReadBytes(StoreFile(dir)) == before);
        }
    }
}

TEST(SqlitePreferenceStoreRecovery, UnreadableRowsAreSkippedWithOneWarning) {
    TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Root(), {});
        store->SetInt("coins", 5);
    }
    // Rows another tool wrote: a tag that says int over a text value, an int beyond 32 bits, a tag
    // no release uses.
    (void)prefs_test::QueryFile(StoreFile(dir),
                                "INSERT INTO prefs VALUES('a', 0, 'text'), ('b', 0, 4294967296), "
                                "('c', 9, 1)");
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("skipped 3"), std::string::npos) << log.Warnings()[0];
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"coins"});
    store->SetInt("a", 1);  // a skipped key can be written again
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(prefs_test::QueryFile(StoreFile(dir), "SELECT value FROM prefs WHERE key = 'a'"),
              "1");
}

// Runs `body` in a child that cannot write the test folder: a root test run drops to the
// unprivileged "nobody" account, for which the folder's permission bits then count.
[[nodiscard]] std::string RunWithoutWriteAccess(const TempDir& dir, const fs::path& readOnly,
                                                const std::function<std::string()>& body) {
    fs::permissions(dir.Root(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    return prefs_test::RunInChild([&]() -> std::string {
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            return "SKIP: cannot drop root privileges";
        }
        if (access(readOnly.c_str(), W_OK) == 0) return "SKIP: the folder stays writable";
        return body();
    });
}

[[nodiscard]] std::string InMemoryWithOneWarning(SqlitePreferenceStore& store,
                                                 const LogCapture& log) {
    if (store.IsPersistent()) return "the store claims to reach the file";
    if (log.Warnings().size() != 1) return std::to_string(log.Warnings().size()) + " warnings";
    if (log.Warnings()[0].find("in memory") == std::string::npos)
        return "warning: " + log.Warnings()[0];
    store.SetInt("coins", 40);
    store.SetString("name", "Ada");
    if (store.GetInt("coins", 0) != 40 || store.GetString("name", "") != "Ada") {
        return "writes do not read back";
    }
    if (store.Flush()) return "Flush claims the writes were saved";
    return log.Warnings().size() == 1 ? "" : "more warnings after writing";
}

struct UnwritableCase {
    const char* name;
    bool savedBefore;    // a store file with values exists in the folder
    bool missingFolder;  // the data folder must be created inside the read-only one
};

TEST(SqlitePreferenceStoreRecovery, UnwritableFolderRunsInMemoryWithOneWarning) {
    const UnwritableCase cases[] = {
        {"empty read-only folder", false, false},
        {"read-only folder with saved values", true, false},
        {"data folder cannot be created", false, true},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = c.missingFolder ? dir.Root() / "data" : dir.Root();
        if (c.savedBefore) {
            auto store = SqlitePreferenceStore::Open(data, {});
            store->SetInt("level", 7);
        }
        const std::string bytesBefore =
            c.savedBefore ? prefs_test::ReadBytes(data / "prefs.sqlite") : "";
        const std::string report = RunWithoutWriteAccess(dir, dir.Root(), [&]() -> std::string {
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(data, log.Sink());
            if (c.savedBefore && store->GetInt("level", 0) != 7) return "saved value not read";
            return InMemoryWithOneWarning(*store, log);
        });
        if (report.starts_with("SKIP")) GTEST_SKIP() << report;
        EXPECT_EQ(report, "");
        if (c.savedBefore) {
            EXPECT_TRUE(prefs_test::ReadBytes(data / "prefs.sqlite") == bytesBefore)
                << "file changed";
        }
    }
}

TEST(SqlitePreferenceStoreRecovery, DataFolderThatIsAFileRunsInMemoryWithOneWarning) {
    TempDir dir;
    prefs_test::WriteBytes(dir.Root() / "data", "a file where the folder should be");
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(dir.Root() / "data", log.Sink());
    EXPECT_EQ(InMemoryWithOneWarning(*store, log), "");
    EXPECT_EQ(prefs_test::ReadBytes(dir.Root() / "data"), "a file where the folder should be");
}

}  // namespace

// A store file this user may not read (mode 000, another account's file) is not damage: it stays
// where it is, untouched, and the game runs in memory with one warning; the next launch that may
// read it finds every saved value.
TEST(SqlitePreferenceStoreRecovery, UnreadableFileIsLeftInPlaceAndTheGameRunsInMemory) {
    TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Root(), {});
        store->SetInt("coins", 1234);
    }
    const std::string bytesBefore = prefs_test::ReadBytes(StoreFile(dir));
    // The folder stays writable for the unprivileged child: only the file is off limits.
    fs::permissions(dir.Root(), fs::perms::all);
    fs::permissions(StoreFile(dir), fs::perms::none);
    const std::string report = prefs_test::RunInChild([&]() -> std::string {
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return "SKIP: cannot drop root privileges";
        if (access(StoreFile(dir).c_str(), R_OK) == 0) return "SKIP: the file stays readable";
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
        if (!log.Warnings().empty() && log.Warnings()[0].find("permission") == std::string::npos)
            return "warning: " + log.Warnings()[0];
        return InMemoryWithOneWarning(*store, log);
    });
    if (report.starts_with("SKIP")) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
    EXPECT_TRUE(AsideFiles(dir).empty());
    fs::permissions(StoreFile(dir), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(prefs_test::ReadBytes(StoreFile(dir)) == bytesBefore) << "file changed";
    EXPECT_EQ(SqlitePreferenceStore::Open(dir.Root(), {})->GetInt("coins", 0), 1234);
}
