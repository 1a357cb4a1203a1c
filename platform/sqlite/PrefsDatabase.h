#pragma once
// The prefs table of one SQLite file: opening and checking the file, loading every row, and writing
// single rows. Policy (what to do when the file is damaged or a write fails) lives in
// SqlitePreferenceStore; this class only reports what happened.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PreferenceStore.h"
#include "platform/sqlite/PrefsChanges.h"
#include "platform/sqlite/SqliteHandles.h"

namespace platform {

using PrefsRow = std::pair<std::string, engine::PrefValue>;

enum class PrefsOpenFailure {
    Damaged,      // not a database, failed its integrity check, holds another schema, not a file
    Unavailable,  // the file may be fine but cannot be used here (read-only, unreadable, full,
                  // locked)
};

struct PrefsOpenProblem {
    PrefsOpenFailure kind;
    std::string reason;
};

class PrefsDatabase;

struct PrefsOpenResult {
    std::unique_ptr<PrefsDatabase> database;  // null when the file cannot take writes
    std::vector<PrefsRow> rows;               // what the file holds, also when it is read-only
    std::size_t undecodableRows = 0;          // rows whose type tag and value do not agree
    std::optional<PrefsOpenProblem> problem;  // set exactly when database is null
};

class PrefsDatabase {
  public:
    // Opens (creating if needed) the store file at `file`, in WAL mode with NORMAL syncing. The
    // database may then move to another thread, which becomes its only user.
    [[nodiscard]] static PrefsOpenResult Open(const std::filesystem::path& file);

    // Reads the rows of a file that cannot be opened for writing, ignoring any write-ahead log;
    // best effort, so that a read-only install still shows the saved values.
    [[nodiscard]] static std::vector<PrefsRow> ReadSnapshot(const std::filesystem::path& file);

    // The rows of a store already open on `db` (an in-memory one, say), read as Open reads them:
    // the layout checked, each row decoded or counted as undecodable. Writes nothing.
    [[nodiscard]] static PrefsOpenResult ReadRows(sqlite3* db);

    // Commits all of `changes` in one transaction, or none of them: false (with the reason) when
    // the transaction did not commit, which leaves the file as it was.
    [[nodiscard]] bool Apply(const PrefsChanges& changes, std::string& error);

    // From now on nothing waits for the disk (for a store nobody keeps past the process).
    void StopFlushingToDisk();

  private:
    explicit PrefsDatabase(SqliteConnection db) : db_(std::move(db)) {}
    [[nodiscard]] static std::unique_ptr<PrefsDatabase> Make(const std::filesystem::path& file);
    [[nodiscard]] bool Prepare(std::string& error);
    [[nodiscard]] bool Put(std::string_view key, const engine::PrefValue& value,
                           std::string& error);
    [[nodiscard]] bool Delete(std::string_view key, std::string& error);
    [[nodiscard]] bool DeleteAll(std::string& error);
    [[nodiscard]] bool Execute(const char* sql, std::string& error);
    [[nodiscard]] bool Finish(sqlite3_stmt* statement, int code, std::string& error);

    SqliteConnection db_;  // declared first so the statements are finalized before it closes
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace platform
