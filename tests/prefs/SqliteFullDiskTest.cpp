// The SQLite store when the disk fills up mid-session, and with a second process on the same file:
// nothing that was saved is lost, the file stays sound, the failure is logged once, and writes made
// meanwhile reach the file once there is room again.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/prefs/FullDisks.h"
#include "tests/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;
using prefs_test::FullDisk;
using prefs_test::kFileSizeLimit;
using prefs_test::kSmallTmpfs;
using prefs_test::LogCapture;
using prefs_test::SetFileSizeLimit;
using prefs_test::TempDir;

// Room for a page or two more in the store's largest file: a coin write fits, 30 KB does not.
[[nodiscard]] bool LeaveRoomForAFewPages(const fs::path& folder) {
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        largest = std::max(largest, entry.file_size());
    return SetFileSizeLimit(largest + 12 * 1024);
}

[[nodiscard]] std::string Value(int i) {
    return std::to_string(i) + std::string(3000, 'x');
}

// In the child: writes one value after another until a save fails, checks that the game goes on
// in memory with a single warning, then (if asked) makes room and checks that the writes made
// meanwhile reach the file. Reports "saved <n> <recovered>" or what went wrong.
[[nodiscard]] std::string FillUntilFull(const FullDisk& disk, const fs::path& folder, bool makeRoom,
                                        int& savedCount) {
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(folder, log.Sink());
    if (!store->IsPersistent()) return "store did not open";
    if (!disk.fill(folder)) return "could not fill the disk";
    int i = 0;
    for (; i < 1000; ++i) {
        store->SetString("k" + std::to_string(i), Value(i));
        if (!store->Flush()) break;
        savedCount = i + 1;
    }
    if (i == 1000) return "the disk never filled";
    // The game goes on: more writes, all readable at once, and still only one warning.
    for (int extra = 1; extra <= 5; ++extra)
        store->SetString("k" + std::to_string(i + extra), Value(i + extra));
    if (store->Flush()) return "a flush claimed success on a full disk";
    for (int j = 0; j <= i + 5; ++j) {
        if (store->GetString("k" + std::to_string(j), "") != Value(j))
            return "k" + std::to_string(j) + " lost in memory";
    }
    if (log.Warnings().size() != 1) return std::to_string(log.Warnings().size()) + " warnings";
    if (!makeRoom) return "";
    if (!disk.makeRoom(folder)) return "could not make room";
    if (!store->Flush()) return "still failing after making room";
    savedCount = i + 6;
    if (log.Others().size() != 1) return "no word that saving works again";
    return "";
}

void ExpectSavedValuesIntact(const fs::path& folder, int savedCount) {
    const fs::path file = folder / SqlitePreferenceStore::kFileName;
    EXPECT_EQ(prefs_test::QueryFile(file, "PRAGMA integrity_check"), "ok");
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(folder, log.Sink());
    EXPECT_TRUE(log.Warnings().empty());
    for (int i = 0; i < savedCount; ++i) {
        ASSERT_EQ(store->GetString("k" + std::to_string(i), ""), Value(i)) << "k" << i;
    }
}

TEST(SqlitePreferenceStoreFullDisk, SavedValuesSurviveAndPendingOnesAreSavedOnceThereIsRoom) {
    for (const FullDisk* disk : {&kFileSizeLimit, &kSmallTmpfs}) {
        for (const bool makeRoom : {false, true}) {
            SCOPED_TRACE(std::string(disk->name) + (makeRoom ? ", room made" : ", stays full"));
            TempDir dir;
            // The child copies what it saved into the scratch folder, which outlives a private
            // tmpfs, so the parent can check the file the child left.
            const std::string report = prefs_test::RunInChild([&]() -> std::string {
                const std::optional<fs::path> folder = disk->prepare(dir.Root());
                if (!folder) return "SKIP: cannot mount a tmpfs here";
                int saved = 0;
                std::string problem = FillUntilFull(*disk, *folder, makeRoom, saved);
                if (!problem.empty()) return problem;
                // A full disk may have stopped the closing checkpoint: the log holds the rest.
                for (const char* suffix : {"", "-wal"}) {
                    const std::string name = SqlitePreferenceStore::kFileName + std::string(suffix);
                    if (*folder != dir.Root() && fs::exists(*folder / name)) {
                        fs::copy_file(*folder / name, dir.Root() / name);
                    }
                }
                return "saved " + std::to_string(saved);
            });
            if (report.starts_with("SKIP")) {
                std::cout << "[  SKIPPED ] " << disk->name << ": " << report << "\n";
                continue;
            }
            ASSERT_TRUE(report.starts_with("saved ")) << report;
            const int saved = std::stoi(report.substr(6));
            EXPECT_GT(saved, 0);
            ExpectSavedValuesIntact(dir.Root(), saved);
        }
    }
}

// Runs `then` in a child process on a store that holds "coins" = 1 with room left for a page or two
// more, then lifts the limit and checks that everything is saved with room again. The child's
// report: "" when all held, "SKIP: …" when file sizes cannot be limited here, else what failed.
std::string WithAlmostNoRoom(
    const fs::path& folder,
    const std::function<std::string(SqlitePreferenceStore&, LogCapture&)>& then) {
    return prefs_test::RunInChild([&]() -> std::string {
        signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(folder, log.Sink());
        store->SetInt("coins", 1);
        if (!store->Flush()) return "first save failed";
        if (!LeaveRoomForAFewPages(folder)) return "SKIP: cannot limit file sizes";
        if (std::string report = then(*store, log); !report.empty()) return report;
        // With room again, what did not fit is saved too.
        if (!SetFileSizeLimit(std::nullopt)) return "cannot lift the limit";
        if (!store->Flush()) return "still failing with room";
        return "";
    });
}

// A change that fits is stored even while a bigger one handed over with it does not fit: coins
// earned in the same moment as a long text was written are not lost with it.
TEST(SqlitePreferenceStoreFullDisk, AChangeThatFitsIsStoredWhenABigOneFails) {
    TempDir dir;
    const fs::path file = dir.Root() / SqlitePreferenceStore::kFileName;
    const std::string big(30 * 1024, 'z');
    const std::string report = WithAlmostNoRoom(
        dir.Root(), [&](SqlitePreferenceStore& store, LogCapture& log) -> std::string {
            store.SetString("note", big);
            store.SetInt("coins", 77);
            if (store.Flush()) return "the 30 KB text fitted after all";
            if (prefs_test::QueryFile(file, "SELECT value FROM prefs WHERE key = 'coins'") != "77")
                return "the coin write was lost with the big one";
            if (store.GetString("note", "") != big) return "the big text is lost in memory";
            if (log.Warnings().size() != 1)
                return std::to_string(log.Warnings().size()) + " warnings";
            return "";
        });
    if (report.starts_with("SKIP")) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
    EXPECT_EQ(prefs_test::QueryFile(file, "PRAGMA integrity_check"), "ok");
    auto store = SqlitePreferenceStore::Open(dir.Root(), {});
    EXPECT_EQ(store->GetInt("coins", 0), 77);
    EXPECT_EQ(store->GetString("note", ""), big);
}

// Values written together (a purchase: the coins and the bought flag) are not split by a save that
// has to be split: they stay out together while one of them does not fit, and the other changes
// handed over with them still go in.
TEST(SqlitePreferenceStoreFullDisk, ValuesWrittenTogetherAreSavedTogetherOrNotAtAll) {
    TempDir dir;
    const fs::path file = dir.Root() / SqlitePreferenceStore::kFileName;
    const std::string big(30 * 1024, 'z');
    const std::string report =
        WithAlmostNoRoom(dir.Root(), [&](SqlitePreferenceStore& store, LogCapture&) -> std::string {
            store.SetMany({{"coins", std::int32_t{77}}, {"note", big}});
            store.SetInt("spins", 3);
            if (store.Flush()) return "the 30 KB text fitted after all";
            if (prefs_test::QueryFile(file, "SELECT value FROM prefs WHERE key = 'coins'") != "1")
                return "the coins went in without the value written with them";
            if (prefs_test::QueryFile(file, "SELECT value FROM prefs WHERE key = 'spins'") != "3")
                return "a change handed over apart was held back";
            if (store.GetInt("coins", 0) != 77) return "the coins are lost in memory";
            return "";
        });
    if (report.starts_with("SKIP")) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
    auto store = SqlitePreferenceStore::Open(dir.Root(), {});
    EXPECT_EQ(store->GetInt("coins", 0), 77);
    EXPECT_EQ(store->GetString("note", ""), big);
}

// Two launches of the game at once on one folder: each keeps its own view, both write, and every
// value either of them saved is in the file afterwards.
TEST(SqlitePreferenceStoreFullDisk, TwoProcessesWritingOneFileLoseNothing) {
    TempDir dir;
    { auto store = SqlitePreferenceStore::Open(dir.Root(), {}); }
    const auto writer = [&](const std::string& prefix) {
        return [&dir, prefix]() -> std::string {
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
            for (int i = 0; i < 300; ++i) {
                store->SetInt(prefix + std::to_string(i), i);
                store->SetString("shared", prefix);
                if (i % 10 == 0 && !store->Flush()) return "flush failed";
            }
            if (!store->Flush()) return "flush failed";
            return log.Warnings().empty() ? "" : log.Warnings()[0];
        };
    };
    // Both run at once; forked from this thread alone, so each child starts single-threaded.
    const prefs_test::Child a = prefs_test::StartChild(writer("a"));
    const prefs_test::Child b = prefs_test::StartChild(writer("b"));
    const std::string first = prefs_test::FinishChild(a);
    const std::string second = prefs_test::FinishChild(b);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");

    EXPECT_EQ(prefs_test::QueryFile(dir.Root() / SqlitePreferenceStore::kFileName,
                                    "PRAGMA integrity_check"),
              "ok");
    auto store = SqlitePreferenceStore::Open(dir.Root(), {});
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(store->GetInt("a" + std::to_string(i), -1), i);
        ASSERT_EQ(store->GetInt("b" + std::to_string(i), -1), i);
    }
    const std::string shared = store->GetString("shared", "");
    EXPECT_TRUE(shared == "a" || shared == "b") << shared;
}

}  // namespace
