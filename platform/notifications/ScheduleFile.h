#pragma once
// The notification schedule on disk: one row per notification id in a SQLite file of its own in
// the data folder, so reminders outlive the app as a phone's would. Every change is a single
// statement, so a crash or a full disk leaves the file as it was before the change or after it.
// A file that cannot be opened is moved aside and started afresh; if even that fails the schedule
// lives in memory for this launch (both logged).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/sqlite/SqliteHandles.h"

namespace platform::notifications {

struct ScheduledRow {
    std::string channel;
    std::string title;
    std::string text;
    std::int32_t badge = 0;
    std::int64_t fireAt = 0;  // local civil seconds since 1970-01-01 00:00:00
    std::string data;
    bool shown = false;
};

using ScheduleRows = std::map<std::int32_t, ScheduledRow>;

class ScheduleFile {
  public:
    using Report = std::function<void(bool isWarning, const std::string& text)>;
    static constexpr const char* kFileName = "notifications.db";

    // Opens or creates `dir`/notifications.db; `report` hears what went wrong.
    ScheduleFile(const std::filesystem::path& dir, Report report);

    [[nodiscard]] const ScheduleRows& Rows() const { return rows_; }
    [[nodiscard]] bool OnDisk() const { return db_ != nullptr; }

    void Put(std::int32_t id, const ScheduledRow& row);
    void Remove(std::int32_t id);
    void MarkShown(std::int32_t id);
    void RemoveShown();

  private:
    bool Open(const std::filesystem::path& file, std::string& error);
    bool Load(std::string& error);
    void Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& bind);

    Report report_;
    SqliteConnection db_;
    ScheduleRows rows_;  // the file's content, kept in step with every write
};

}  // namespace platform::notifications
