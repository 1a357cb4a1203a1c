#include "platform/notifications/ScheduleFile.h"

#include <chrono>

#include "platform/sqlite/SqliteDamage.h"
#include "platform/sqlite/SqliteHandles.h"
#include "platform/sqlite/StoreFileAside.h"

namespace platform::notifications {
namespace {

// A new schedule holds nothing yet, so making it (the switch to WAL, then the table) waits for no
// disk flush: a first launch reaches its first frame sooner. On a file that has both already, these
// steps write nothing. A creation cut short leaves a file that the next open finds damaged and
// makes anew. The schedule's own writes that follow are NORMAL.
constexpr const char* kSchema =
    "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS notifications("
    " id INTEGER PRIMARY KEY, channel TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
    " badge INTEGER NOT NULL, fire_at INTEGER NOT NULL, data TEXT NOT NULL,"
    " shown INTEGER NOT NULL);"
    "PRAGMA synchronous=NORMAL;";

std::string Column(sqlite3_stmt* s, int i) {
    const unsigned char* text = sqlite3_column_text(s, i);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void BindText(sqlite3_stmt* s, int i, const std::string& text) {
    sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Known not to be there (a folder that cannot be looked into may hold it).
bool Absent(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() ==
           std::filesystem::file_type::not_found;
}

// Why an open or a load failed: SQLite's code, for telling damage from circumstance, and its text.
struct DiskFailure {
    int code = SQLITE_OK;
    std::string text;
};

}  // namespace

struct ScheduleFile::Disk {
    SqliteConnection db;
    // Where the file goes while it is yet to be made: a folder with no schedule gets one with its
    // first reminder, so a launch that schedules none writes nothing and waits for no flush.
    std::filesystem::path unmade;

    // Each false with `failure` set when the file cannot be used so.
    bool Open(const std::filesystem::path& file, DiskFailure& failure);
    bool Load(ScheduleRows& rows, DiskFailure& failure);
    // Opens without writing anything at all, not even SQLite's own companion files.
    bool OpenToRead(const std::filesystem::path& file, DiskFailure& failure);
    // false when the change did not reach the file
    bool Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& bind, std::string& error);
};

ScheduleFile::~ScheduleFile() = default;

// A sound file that cannot be written (a full disk, a read-only folder) is kept as it is: the
// schedule it holds lasts in memory for this launch, with one warning. Only a file that really is
// unreadable is moved aside and started afresh.
ScheduleFile::ScheduleFile(const std::filesystem::path& dir, Report report)
    : report_(std::move(report)) {
    const std::filesystem::path file = dir / kFileName;
    if (Absent(file) && Absent(file.string() + "-wal")) {
        disk_ = std::make_unique<Disk>();
        disk_->unmade = file;
        return;
    }
    Connect(file);
}

void ScheduleFile::Connect(const std::filesystem::path& file) {
    DiskFailure failure;
    disk_ = std::make_unique<Disk>();
    if (disk_->Open(file, failure) && disk_->Load(rows_, failure)) return;
    disk_->db.reset();
    rows_.clear();
    if (!IsDamage(failure.code, file)) {
        const std::string why = failure.text;
        Disk reading;
        const bool read = !std::filesystem::exists(file) ||
                          (reading.OpenToRead(file, failure) && reading.Load(rows_, failure));
        if (read || !IsDamage(failure.code, file)) {
            if (!read) rows_.clear();
            disk_.reset();
            writeWarned_ = true;
            report_(true, "The notification schedule cannot be written (" + why +
                              "); the file is kept as it is and the schedule lasts until the "
                              "app closes.");
            return;
        }
    }
    rows_.clear();
    const MovedAside aside = MoveStoreAside(file, std::chrono::system_clock::now());
    report_(true, "The notification schedule could not be read (" + failure.text + "); " +
                      (aside.movedTo ? "moved it to " + aside.movedTo->string()
                                     : "could not move it: " + aside.error) +
                      " and started a new one.");
    if (disk_->Open(file, failure) && disk_->Load(rows_, failure)) return;
    disk_.reset();
    rows_.clear();
    report_(true, "The notification schedule cannot be kept on disk (" + failure.text +
                      "); it lasts until the app closes.");
}

bool ScheduleFile::Disk::Open(const std::filesystem::path& file, DiskFailure& failure) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        failure = {rc, SqliteErrorText(raw, rc)};
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 1000);
    char* message = nullptr;
    const int schema = sqlite3_exec(raw, kSchema, nullptr, nullptr, &message);
    if (schema != SQLITE_OK) {
        failure = {schema, message ? message : sqlite3_errstr(schema)};
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool ScheduleFile::Disk::OpenToRead(const std::filesystem::path& file, DiskFailure& failure) {
    sqlite3* raw = nullptr;
    const std::string uri = "file:" + std::filesystem::absolute(file).string() + "?immutable=1";
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) failure = {rc, SqliteErrorText(raw, rc)};
    return rc == SQLITE_OK;
}

bool ScheduleFile::Disk::Load(ScheduleRows& rows, DiskFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    const char* sql =
        "SELECT id, channel, title, body, badge, fire_at, data, shown FROM notifications";
    int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc != SQLITE_OK) {
        failure = {rc, SqliteErrorText(db.get(), rc)};
        return false;
    }
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        ScheduledRow row;
        row.channel = Column(raw, 1);
        row.title = Column(raw, 2);
        row.text = Column(raw, 3);
        row.badge = sqlite3_column_int(raw, 4);
        row.fireAt = sqlite3_column_int64(raw, 5);
        row.data = Column(raw, 6);
        row.shown = sqlite3_column_int(raw, 7) != 0;
        rows[sqlite3_column_int(raw, 0)] = std::move(row);
    }
    if (rc != SQLITE_DONE) {
        failure = {rc, SqliteErrorText(db.get(), rc)};
        return false;
    }
    return true;
}

bool ScheduleFile::Disk::Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
                              std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc == SQLITE_OK) {
        bind(raw);
        rc = sqlite3_step(raw);
    }
    if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
    error = SqliteErrorText(db.get(), rc);
    return false;
}

void ScheduleFile::Write(const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    if (disk_ && !disk_->db) {
        if (rows_.empty()) return;  // nothing to keep yet, and no file to change
        // The rows so far are this launch's own; the file, made now, may hold another's.
        ScheduleRows kept = std::move(rows_);
        rows_.clear();
        const std::filesystem::path file = disk_->unmade;
        Connect(file);
        for (auto& [id, row] : kept) rows_.insert_or_assign(id, std::move(row));
    }
    if (!disk_) return;
    std::string error;
    if (disk_->Exec(sql, bind, error) || writeWarned_) return;
    // One warning per launch: a full disk fails every change after the first one too.
    writeWarned_ = true;
    report_(true, "A change to the notification schedule was not saved (" + error +
                      "); the schedule lasts in memory until the app closes.");
}

void ScheduleFile::Put(std::int32_t id, const ScheduledRow& row) {
    rows_[id] = row;
    Write("INSERT OR REPLACE INTO notifications VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
          [&](sqlite3_stmt* s) {
              sqlite3_bind_int(s, 1, id);
              BindText(s, 2, row.channel);
              BindText(s, 3, row.title);
              BindText(s, 4, row.text);
              sqlite3_bind_int(s, 5, row.badge);
              sqlite3_bind_int64(s, 6, row.fireAt);
              BindText(s, 7, row.data);
              sqlite3_bind_int(s, 8, row.shown ? 1 : 0);
          });
}

void ScheduleFile::Remove(std::int32_t id) {
    if (rows_.erase(id) == 0) return;
    Write("DELETE FROM notifications WHERE id = ?1",
          [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, id); });
}

void ScheduleFile::MarkShown(std::int32_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return;
    it->second.shown = true;
    Write("UPDATE notifications SET shown = 1 WHERE id = ?1",
          [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, id); });
}

void ScheduleFile::RemoveShown() {
    std::erase_if(rows_, [](const auto& entry) { return entry.second.shown; });
    Write("DELETE FROM notifications WHERE shown = 1", [](sqlite3_stmt*) {});
}

}  // namespace platform::notifications
