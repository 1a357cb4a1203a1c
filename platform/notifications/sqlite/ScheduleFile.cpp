#include "platform/notifications/ScheduleFile.h"

#include <chrono>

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

}  // namespace

struct ScheduleFile::Disk {
    SqliteConnection db;

    bool Open(const std::filesystem::path& file, std::string& error);
    bool Load(ScheduleRows& rows, std::string& error);
    void Exec(const Report& report, const char* sql,
              const std::function<void(sqlite3_stmt*)>& bind);
};

ScheduleFile::~ScheduleFile() = default;

ScheduleFile::ScheduleFile(const std::filesystem::path& dir, Report report)
    : report_(std::move(report)) {
    const std::filesystem::path file = dir / kFileName;
    std::string error;
    disk_ = std::make_unique<Disk>();
    if (disk_->Open(file, error) && disk_->Load(rows_, error)) return;
    disk_->db.reset();
    rows_.clear();
    const MovedAside aside = MoveStoreAside(file, std::chrono::system_clock::now());
    report_(true, "The notification schedule could not be read (" + error + "); " +
                      (aside.movedTo ? "moved it to " + aside.movedTo->string()
                                     : "could not move it: " + aside.error) +
                      " and started a new one.");
    if (disk_->Open(file, error) && disk_->Load(rows_, error)) return;
    disk_.reset();
    rows_.clear();
    report_(true, "The notification schedule cannot be kept on disk (" + error +
                      "); it lasts until the app closes.");
}

bool ScheduleFile::Disk::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        error = SqliteErrorText(raw, rc);
        return false;
    }
    sqlite3_busy_timeout(raw, 1000);
    char* message = nullptr;
    if (sqlite3_exec(raw, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "schema";
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool ScheduleFile::Disk::Load(ScheduleRows& rows, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    const char* sql =
        "SELECT id, channel, title, body, badge, fire_at, data, shown FROM notifications";
    int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc != SQLITE_OK) {
        error = SqliteErrorText(db.get(), rc);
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
        error = SqliteErrorText(db.get(), rc);
        return false;
    }
    return true;
}

void ScheduleFile::Disk::Exec(const Report& report, const char* sql,
                              const std::function<void(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc == SQLITE_OK) {
        bind(raw);
        rc = sqlite3_step(raw);
    }
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        report(true, "A change to the notification schedule was not saved: " +
                         SqliteErrorText(db.get(), rc));
}

void ScheduleFile::Put(std::int32_t id, const ScheduledRow& row) {
    rows_[id] = row;
    if (!disk_) return;
    disk_->Exec(report_,
                "INSERT OR REPLACE INTO notifications VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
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
    if (!disk_) return;
    disk_->Exec(report_, "DELETE FROM notifications WHERE id = ?1",
                [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, id); });
}

void ScheduleFile::MarkShown(std::int32_t id) {
    auto it = rows_.find(id);
    if (it == rows_.end()) return;
    it->second.shown = true;
    if (!disk_) return;
    disk_->Exec(report_, "UPDATE notifications SET shown = 1 WHERE id = ?1",
                [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, id); });
}

void ScheduleFile::RemoveShown() {
    std::erase_if(rows_, [](const auto& entry) { return entry.second.shown; });
    if (disk_)
        disk_->Exec(report_, "DELETE FROM notifications WHERE shown = 1", [](sqlite3_stmt*) {});
}

}  // namespace platform::notifications
