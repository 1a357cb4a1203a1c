#include "platform/sqlite/PrefsDatabase.h"

#include "platform/sqlite/SqliteDamage.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The table text is compared with what a file holds, so it must stay byte-identical across
// releases; a changed layout gets a new schema version and a migration instead.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kSchemaVersion = 1;

// Type tags of the `type` column, fixed on disk.
constexpr int kTagInt = 0;
constexpr int kTagFloat = 1;
constexpr int kTagString = 2;

// Writes run on the writer thread, so waiting for another process's write lock holds up no frame;
// opening waits at most this long once, before the first frame.
constexpr int kBusyTimeoutMs = 2000;

using Problem = std::optional<PrefsOpenProblem>;

// SQLite tells damage apart from circumstance by its result code (IsDamage). A file this process
// may not read (its mode, another user's file) is left exactly where it is: the bytes may be fine.
[[nodiscard]] PrefsOpenProblem Classify(sqlite3* db, int code, const fs::path& file,
                                        std::string_view during) {
    std::string reason = std::string(during) + ": " + SqliteErrorText(db, code);
    if (IsDamage(code, file)) return {PrefsOpenFailure::Damaged, std::move(reason)};
    const int primary = code & 0xff;
    const bool mayBeAccess = primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
                             primary == SQLITE_AUTH || primary == SQLITE_IOERR;
    if (mayBeAccess && AccessOf(file) == FileAccess::Forbidden)
        reason += ", no permission to read the file";
    return {PrefsOpenFailure::Unavailable, std::move(reason)};
}

[[nodiscard]] PrefsOpenProblem Damaged(std::string reason) {
    return {PrefsOpenFailure::Damaged, std::move(reason)};
}

[[nodiscard]] std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

struct TextAnswer {
    int code = SQLITE_OK;
    std::string text;  // first column of the first row; empty when there is no row
};

[[nodiscard]] TextAnswer QueryFirstText(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (code != SQLITE_OK) return {code, {}};
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) return {SQLITE_OK, ColumnText(statement.get(), 0)};
    return {code == SQLITE_DONE ? SQLITE_OK : code, {}};
}

[[nodiscard]] int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

[[nodiscard]] Problem SetUpJournal(sqlite3* db, const fs::path& file) {
    const TextAnswer mode = QueryFirstText(db, "PRAGMA journal_mode=WAL");
    if (mode.code != SQLITE_OK) return Classify(db, mode.code, file, "switching to WAL");
    const int code = Exec(db, "PRAGMA synchronous=NORMAL");
    if (code != SQLITE_OK) return Classify(db, code, file, "setting synchronous");
    return std::nullopt;
}

[[nodiscard]] Problem CheckIntegrity(sqlite3* db, const fs::path& file) {
    const TextAnswer answer = QueryFirstText(db, "PRAGMA integrity_check(1)");
    if (answer.code != SQLITE_OK) return Classify(db, answer.code, file, "integrity check");
    if (answer.text != "ok") return Damaged("integrity check: " + answer.text);
    return std::nullopt;
}

struct SchemaObject {
    std::string type, name, sql;
    bool operator==(const SchemaObject&) const = default;
};

[[nodiscard]] Problem ReadSchema(sqlite3* db, const fs::path& file,
                                 std::vector<SchemaObject>& objects) {
    sqlite3_stmt* raw = nullptr;
    int code =
        sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &raw, nullptr);
    SqliteStatement statement(raw);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        objects.push_back({ColumnText(raw, 0), ColumnText(raw, 1), ColumnText(raw, 2)});
        code = SQLITE_OK;
    }
    if (code != SQLITE_DONE) return Classify(db, code, file, "reading the schema");
    return std::nullopt;
}

// A new store holds nothing yet, so its creation (the table, then the switch to WAL that follows)
// waits for no disk flush: a launch on a new device reaches its first frame sooner. A creation cut
// short leaves a file that the next open finds empty or damaged and makes anew. SetUpJournal sets
// the synchronous mode of the writes that follow.
[[nodiscard]] Problem CreateSchema(sqlite3* db, const fs::path& file) {
    const std::string script = std::string("PRAGMA synchronous=OFF; BEGIN; ") + kCreateTable +
                               "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                               "; COMMIT;";
    const int code = Exec(db, script.c_str());
    if (code == SQLITE_OK) return std::nullopt;
    PrefsOpenProblem problem = Classify(db, code, file, "creating the table");
    (void)Exec(db, "ROLLBACK");
    return problem;
}

// How far this build may use a store it finds: its own layout is read and written; a layout it
// does not know (a newer build's version, a prefs table with other columns) is read when its value
// table can be, and then left exactly as it is. Other tables beside ours belong to someone else and
// are left alone either way.
enum class StoreLayout { Ours, ReadOnly };

// A file with no objects is a new store (created here unless `readOnly`); a file without a prefs
// table whose values can be read is damaged.
[[nodiscard]] Problem CheckSchema(sqlite3* db, const fs::path& file, bool readOnly,
                                  StoreLayout& layout) {
    std::vector<SchemaObject> objects;
    if (Problem problem = ReadSchema(db, file, objects)) return problem;
    const TextAnswer version = QueryFirstText(db, "PRAGMA user_version");
    if (version.code != SQLITE_OK) return Classify(db, version.code, file, "reading the version");
    layout = StoreLayout::Ours;
    if (objects.empty() && version.text == "0") {
        if (readOnly) return PrefsOpenProblem{PrefsOpenFailure::Unavailable, "read-only"};
        return CreateSchema(db, file);
    }
    const auto prefs = std::find_if(objects.begin(), objects.end(), [](const SchemaObject& o) {
        return o.type == "table" && o.name == "prefs";
    });
    if (prefs == objects.end()) return Damaged("no prefs table");
    const bool ourVersion = version.text == std::to_string(kSchemaVersion) || version.text == "0";
    if (prefs->sql == kCreateTable && ourVersion) return std::nullopt;
    layout = StoreLayout::ReadOnly;
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
    SqliteStatement probe(raw);
    if (code != SQLITE_OK) return Damaged("the prefs table has other columns");
    return std::nullopt;
}

[[nodiscard]] std::optional<engine::PrefValue> DecodeValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 tag = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (tag == kTagInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    // SQLite stores a NaN as NULL.
    if (tag == kTagFloat && storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (tag == kTagFloat && storage == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
        return static_cast<float>(value);
    }
    if (tag == kTagString && storage == SQLITE_TEXT) return ColumnText(row, 2);
    return std::nullopt;
}

[[nodiscard]] Problem LoadRows(sqlite3* db, const fs::path& file, PrefsOpenResult& result) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
    SqliteStatement statement(raw);
    while (code == SQLITE_OK && (code = sqlite3_step(raw)) == SQLITE_ROW) {
        code = SQLITE_OK;
        std::optional<engine::PrefValue> value = DecodeValue(raw);
        if (!value || sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            ++result.undecodableRows;
            continue;
        }
        result.rows.emplace_back(ColumnText(raw, 0), std::move(*value));
    }
    if (code != SQLITE_DONE) return Classify(db, code, file, "loading");
    return std::nullopt;
}

[[nodiscard]] SqliteConnection OpenConnection(const std::string& name, int flags, int& code) {
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection db(raw);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    }
    return db;
}

[[nodiscard]] std::string ImmutableUri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(file).string()) {
        const bool plain =
            std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

[[nodiscard]] bool Absent(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() == fs::file_type::not_found;
}

[[nodiscard]] PrefsOpenResult Failed(PrefsOpenProblem problem) {
    PrefsOpenResult result;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

// A store made where there was none, in one pass: WAL is set before the table exists (the switch
// writes the one empty page through a journal in memory: no journal file), so the file is never
// rewritten to switch; the table and its version go into the log without a disk flush (a new store
// holds nothing yet: a creation cut short by power loss leaves a file the next open finds empty or
// damaged and makes anew; one cut short by a kill leaves an unfinished log that is ignored) and
// are moved into the file at once, so that an exit which changed nothing flushes nothing. Nothing
// when the file cannot be made so (another launch made it meanwhile, say): the full open then
// looks at what is there.
std::unique_ptr<PrefsDatabase> PrefsDatabase::Make(const fs::path& file) {
    int code = SQLITE_OK;
    SqliteConnection db = OpenConnection(
        file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, code);
    if (code != SQLITE_OK || sqlite3_db_readonly(db.get(), "main") != 0) return nullptr;
    if (Exec(db.get(), "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY") != SQLITE_OK)
        return nullptr;
    const TextAnswer mode = QueryFirstText(db.get(), "PRAGMA journal_mode=WAL");
    if (mode.code != SQLITE_OK || mode.text != "wal") return nullptr;
    const std::string script =
        std::string("BEGIN IMMEDIATE; ") + kCreateTable +
        "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
        "; COMMIT; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA synchronous=NORMAL;";
    if (Exec(db.get(), script.c_str()) != SQLITE_OK) {
        if (sqlite3_get_autocommit(db.get()) == 0) (void)Exec(db.get(), "ROLLBACK");
        return nullptr;
    }
    auto database = std::unique_ptr<PrefsDatabase>(new PrefsDatabase(std::move(db)));
    std::string error;
    if (!database->Prepare(error)) return nullptr;
    return database;
}

PrefsOpenResult PrefsDatabase::Open(const fs::path& file) {
    if (Absent(file)) {
        if (std::unique_ptr<PrefsDatabase> made = Make(file)) {
            PrefsOpenResult result;
            result.database = std::move(made);
            return result;
        }
    }
    int code = SQLITE_OK;
    SqliteConnection db = OpenConnection(
        file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, code);
    if (code != SQLITE_OK) return Failed(Classify(db.get(), code, file, "opening"));
    // A file this process may not write opens read-only without an error.
    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;

    // Checked before anything is written, so that a file found damaged (or another program's) is
    // moved aside exactly as it was.
    if (Problem problem = CheckIntegrity(db.get(), file)) return Failed(std::move(*problem));
    StoreLayout layout = StoreLayout::Ours;
    if (Problem problem = CheckSchema(db.get(), file, readOnly, layout))
        return Failed(std::move(*problem));
    const bool writable = !readOnly && layout == StoreLayout::Ours;
    if (writable) {
        if (Problem problem = SetUpJournal(db.get(), file)) return Failed(std::move(*problem));
    }

    PrefsOpenResult result;
    if (Problem problem = LoadRows(db.get(), file, result)) return Failed(std::move(*problem));
    if (!writable) {
        result.problem =
            PrefsOpenProblem{PrefsOpenFailure::Unavailable,
                             readOnly ? "read-only"
                                      : "a layout this version does not know (user_version " +
                                            QueryFirstText(db.get(), "PRAGMA user_version").text +
                                            "); it is kept as it is"};
        return result;
    }
    auto database = std::unique_ptr<PrefsDatabase>(new PrefsDatabase(std::move(db)));
    std::string error;
    if (!database->Prepare(error)) {
        result.problem = PrefsOpenProblem{PrefsOpenFailure::Unavailable, error};
        return result;
    }
    result.database = std::move(database);
    return result;
}

std::vector<PrefsRow> PrefsDatabase::ReadSnapshot(const fs::path& file) {
    int code = SQLITE_OK;
    SqliteConnection db = OpenConnection(
        ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, code);
    PrefsOpenResult result;
    StoreLayout layout = StoreLayout::Ours;
    if (code != SQLITE_OK || CheckSchema(db.get(), file, true, layout) ||
        LoadRows(db.get(), file, result)) {
        return {};
    }
    return std::move(result.rows);
}

PrefsOpenResult PrefsDatabase::ReadRows(sqlite3* db) {
    const fs::path memory = ":memory:";
    StoreLayout layout = StoreLayout::Ours;
    if (Problem problem = CheckSchema(db, memory, true, layout)) return Failed(std::move(*problem));
    PrefsOpenResult result;
    if (Problem problem = LoadRows(db, memory, result)) return Failed(std::move(*problem));
    return result;
}

void PrefsDatabase::StopFlushingToDisk() {
    (void)Exec(db_.get(), "PRAGMA synchronous=OFF");
}

bool PrefsDatabase::Prepare(std::string& error) {
    const auto prepare = [&](const char* sql, SqliteStatement& out) {
        sqlite3_stmt* raw = nullptr;
        const int code =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (code != SQLITE_OK) error = "preparing: " + SqliteErrorText(db_.get(), code);
        return code == SQLITE_OK;
    };
    return prepare(
               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
               upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", delete_) &&
           prepare("DELETE FROM prefs", deleteAll_);
}

bool PrefsDatabase::Finish(sqlite3_stmt* statement, int code, std::string& error) {
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return true;
    error = SqliteErrorText(db_.get(), code);
    return false;
}

namespace {

[[nodiscard]] int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The text stays alive until the statement is reset at the end of the calling write.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

struct ValueBinder {
    sqlite3_stmt* statement;
    int operator()(std::int32_t value) const {
        const int code = sqlite3_bind_int(statement, 2, kTagInt);
        return code != SQLITE_OK ? code : sqlite3_bind_int(statement, 3, value);
    }
    int operator()(float value) const {
        const int code = sqlite3_bind_int(statement, 2, kTagFloat);
        return code != SQLITE_OK ? code : sqlite3_bind_double(statement, 3, value);
    }
    int operator()(const std::string& value) const {
        const int code = sqlite3_bind_int(statement, 2, kTagString);
        return code != SQLITE_OK ? code : BindText(statement, 3, value);
    }
};

}  // namespace

bool PrefsDatabase::Put(std::string_view key, const engine::PrefValue& value, std::string& error) {
    const SqliteStatementUse use(upsert_.get());
    int code = BindText(upsert_.get(), 1, key);
    if (code == SQLITE_OK) code = std::visit(ValueBinder{upsert_.get()}, value);
    return Finish(upsert_.get(), code, error);
}

bool PrefsDatabase::Delete(std::string_view key, std::string& error) {
    const SqliteStatementUse use(delete_.get());
    return Finish(delete_.get(), BindText(delete_.get(), 1, key), error);
}

bool PrefsDatabase::DeleteAll(std::string& error) {
    const SqliteStatementUse use(deleteAll_.get());
    return Finish(deleteAll_.get(), SQLITE_OK, error);
}

bool PrefsDatabase::Execute(const char* sql, std::string& error) {
    const int code = Exec(db_.get(), sql);
    if (code != SQLITE_OK) error = SqliteErrorText(db_.get(), code);
    return code == SQLITE_OK;
}

bool PrefsDatabase::Apply(const PrefsChanges& changes, std::string& error) {
    // IMMEDIATE takes the write lock up front, so another process's writer makes BEGIN wait (up to
    // the busy timeout) instead of failing the transaction half-way.
    if (!Execute("BEGIN IMMEDIATE", error)) return false;
    bool ok = !changes.clearFirst || DeleteAll(error);
    for (auto it = changes.entries.begin(); ok && it != changes.entries.end(); ++it) {
        ok = it->second ? Put(it->first, *it->second, error) : Delete(it->first, error);
    }
    if (ok) ok = Execute("COMMIT", error);
    // A failed statement or COMMIT can leave the transaction open; SQLite may also have rolled it
    // back already (a full disk, an I/O error).
    if (!ok && sqlite3_get_autocommit(db_.get()) == 0) (void)Exec(db_.get(), "ROLLBACK");
    return ok;
}

}  // namespace platform
