// The SQLite store keeps what was written across a restart and across a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <limits>
#include <set>

#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/prefs/PrefsTestSupport.h"

namespace {

using engine::PrefValue;
using platform::SqlitePreferenceStore;
using prefs_test::LogCapture;
using prefs_test::TempDir;

// PrefValue carries its type, so a single branch matches and the store's typed setter for it is
// called. A value of a further type would match no branch and be dropped without a word, so a new
// type needs a line here.
void Put(engine::PreferenceStore& store, const std::string& key, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Floats by their bits: -0 must stay -0 and NaN must stay NaN.
[[nodiscard]] bool SameBits(const std::optional<PrefValue>& a, const PrefValue& b) {
    // The types must agree before the values do, so an int 3 read back for a float 3.0 fails here.
    // This check also keeps the std::get<float> below from throwing.
    if (!a || a->index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&*a)) {
        const float fb = std::get<float>(b);
        // NaN is unequal even to itself, so any NaN is accepted for any other and its payload bits
        // are not compared.
        return std::isnan(*fa)
                   ? std::isnan(fb)
                   : std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
    }
    // Only ints and strings get this far. String equality goes by length, so a difference after an
    // embedded nul still counts.
    return *a == b;
}

// The key doubles as the label in a failure message. Keys must be unique, or a later case
// overwrites an earlier one and the final key count falls short.
struct StoredCase {
    const char* key;
    PrefValue value;
};

TEST(SqlitePreferenceStore, ValuesSurviveARestart) {
    const StoredCase cases[] = {
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int zero", std::int32_t{0}},
        {"float tenth", 0.1f},
        {"float whole", 3.0f},  // must not come back as an int
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string emoji", std::string("Gift \xF0\x9F\x92\xB0 waiting")},
        {"string with nul", std::string("a\0b", 3)},
        {"string digits", std::string("123")},  // must not come back as an int
        {"string large", std::string(1 << 20, 'x')},
    };
    // A store that never waits for the disk (a scripted run's) still keeps every write in its file.
    using Flush = SqlitePreferenceStore::DiskFlush;
    for (const Flush flush : {Flush::AtCheckpoints, Flush::Never}) {
        SCOPED_TRACE(flush == Flush::Never ? "never flushed" : "flushed at checkpoints");
        TempDir dir;
        {
            auto store = SqlitePreferenceStore::Open(dir.Root(), {}, flush);
            ASSERT_TRUE(store->IsPersistent());
            for (const StoredCase& c : cases) Put(*store, c.key, c.value);
        }
        LogCapture log;
        auto reopened = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
        EXPECT_TRUE(log.Warnings().empty());
        EXPECT_TRUE(reopened->IsPersistent());
        for (const StoredCase& c : cases) {
            EXPECT_TRUE(SameBits(reopened->Get(c.key), c.value)) << c.key;
        }
        EXPECT_EQ(reopened->Keys().size(), std::size(cases));
    }
}

TEST(SqlitePreferenceStore, OverwritesAndDeletesSurviveARestart) {
    TempDir dir;
    {
        auto store = SqlitePreferenceStore::Open(dir.Root(), {});
        store->SetInt("kept", 1);
        store->SetInt("retyped", 2);
        // The stored type has to change with the value; a stale int tag over "two" would make the
        // row unreadable as a string.
        store->SetString("retyped", "two");
        store->SetInt("deleted", 3);
        store->DeleteKey("deleted");
        store->SetFloat("same twice", 0.0f);
        store->SetFloat("same twice", -0.0f);  // equal as floats, yet a different value
    }
    {
        auto store = SqlitePreferenceStore::Open(dir.Root(), {});
        // The comparison depends on order as well as content. "deleted" must be absent although it
        // was written and removed within a single session.
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"kept", "retyped", "same twice"}));
        EXPECT_EQ(store->Get("retyped"), PrefValue(std::string("two")));
        // EXPECT_EQ would accept 0.0f for -0.0f, so the sign bit is tested. The fallback 1.0f is
        // positive, so a missing key fails too.
        EXPECT_TRUE(std::signbit(store->GetFloat("same twice", 1.0f)));
        store->DeleteAll();
    }
    auto store = SqlitePreferenceStore::Open(dir.Root(), {});
    EXPECT_TRUE(store->Keys().empty());
}

TEST(SqlitePreferenceStore, CreatesMissingFoldersAndUsesWal) {
    TempDir dir;
    const auto nested = dir.Root() / "a" / "b" / "tressrun";
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(nested, log.Sink());
    store->SetInt("x", 1);
    EXPECT_TRUE(store->IsPersistent());
    // QueryFile reads the file from outside this store, so the write has to be flushed before the
    // queries below.
    ASSERT_TRUE(store->Flush());
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(store->FilePath(), nested / "prefs.sqlite");
    // WAL mode is recorded in the database file itself, which is why a separate connection can
    // report it.
    EXPECT_EQ(prefs_test::QueryFile(store->FilePath(), "PRAGMA journal_mode"), "wal");
    // Once flushed, the write is committed: another connection sees it.
    EXPECT_EQ(prefs_test::QueryFile(store->FilePath(), "SELECT value FROM prefs WHERE key = 'x'"),
              "1");
}

// A store made by a launch that changes nothing is left whole by its exit: the table, the layout
// version and WAL are in the file itself, and no log or journal is left beside it.
TEST(SqlitePreferenceStore, ANewStoreIsCompleteInItsFileAfterAnExitThatChangedNothing) {
    TempDir dir;
    LogCapture log;
    SqlitePreferenceStore::Open(dir.Root(), log.Sink()).reset();
    const auto file = dir.Root() / "prefs.sqlite";
    for (const char* beside : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(file.string() + beside)) << beside;
    EXPECT_EQ(prefs_test::QueryFile(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(prefs_test::QueryFile(file, "PRAGMA user_version"), "1");
    EXPECT_EQ(prefs_test::QueryFile(file, "SELECT count(*) FROM prefs"), "0");
    auto again = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
    EXPECT_TRUE(again->IsPersistent());
    EXPECT_TRUE(log.Warnings().empty());
}

// The child writes key "k<i>" = i, waits until it is in the file, then acknowledges i on the pipe;
// the parent kills it without warning part-way through. Every acknowledged write must be there
// afterwards.
void WriteUntilKilled(const std::filesystem::path& dir, int ackFd) {
    auto store = SqlitePreferenceStore::Open(dir, {});
    // The child leaves through _exit so that it never returns into the copied test runner or runs
    // its exit handlers. Each failure has its own code, which the parent prints as part of the
    // wait status.
    if (!store->IsPersistent()) _exit(3);
    for (std::int32_t i = 0; i < 10'000'000; ++i) {
        store->SetInt("k" + std::to_string(i), i);
        store->SetString("last", std::to_string(i));
        // Flush comes before the acknowledgement. In the other order the parent could hold a
        // number whose write was never committed, and the test would fail at random.
        if (!store->Flush()) _exit(6);
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
    }
    _exit(5);
}

// Reading goes on after the kill, because acknowledgements already in the pipe are promises too.
// With killAfter 37 the child may have sent 39 numbers, and all 39 are returned. The loop ends at
// end of file, which comes only once no process holds the write end open.
[[nodiscard]] std::vector<std::int32_t> CollectAcksAndKill(pid_t child, int ackFd, int killAfter) {
    std::vector<std::int32_t> acks;
    std::int32_t ack = 0;
    while (read(ackFd, &ack, sizeof ack) == sizeof ack) {
        acks.push_back(ack);
        // Equality, not "at least", sends the signal a single time.
        if (static_cast<int>(acks.size()) == killAfter) kill(child, SIGKILL);
    }
    return acks;
}

TEST(SqlitePreferenceStore, AcknowledgedWritesSurviveKill9) {
    for (const int killAfter : {1, 37, 400, 2500}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " acknowledgements");
        TempDir dir;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The folder and the pipe exist before the fork, so both processes share them.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.Root(), fds[1]);
        }
        // The parent must drop its own copy of the write end, or read would block forever after
        // the child dies.
        close(fds[1]);
        const std::vector<std::int32_t> acks = CollectAcksAndKill(child, fds[0], killAfter);
        close(fds[0]);
        int status = 0;
        // Waiting makes sure the child is gone, along with its hold on the file, before the checks
        // open it.
        waitpid(child, &status, 0);
        // A child that gave up by itself ends with an exit code instead of SIGKILL, and its run
        // proves nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ASSERT_GE(acks.size(), static_cast<std::size_t>(killAfter));

        const auto file = dir.Root() / SqlitePreferenceStore::kFileName;
        EXPECT_EQ(prefs_test::QueryFile(file, "PRAGMA integrity_check"), "ok");
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir.Root(), log.Sink());
        EXPECT_TRUE(log.Warnings().empty());
        for (const std::int32_t i : acks) {
            // The fallback -1 can never equal an acknowledged number, since those start at 0.
            ASSERT_EQ(store->GetInt("k" + std::to_string(i), -1), i);
        }
        // The write after the last acknowledgement may or may not have committed; nothing later.
        const std::int32_t last = std::stoi(store->GetString("last", "-1"));
        // If the last acknowledgement is 41, "last" is 41, or 42 when the kill fell between the
        // commit and the pipe write.
        EXPECT_GE(last, acks.back());
        EXPECT_LE(last, acks.back() + 1);
        // Key 43 in that example cannot exist: the child starts it only after acknowledging 42.
        EXPECT_FALSE(store->HasKey("k" + std::to_string(acks.back() + 2)));
    }
}

}  // namespace
