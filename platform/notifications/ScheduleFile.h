#pragma once
// The notification schedule on disk: one row per notification id in a SQLite file of its own in
// the data folder, so reminders outlive the app as a phone's would. Every change is a single
// statement, so a crash or a full disk leaves the file as it was before the change or after it.
// A sound file that cannot be written (a full disk, a read-only folder) is kept as it is and the
// schedule it holds lives in memory for this launch, with one warning; only a file that cannot be
// read is moved aside and started afresh (logged too).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct sqlite3_stmt;  // SQLite's, where the schedule is a SQLite file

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

    // Opens `dir`/notifications.db, or creates it with the first reminder put in; `report` hears
    // what went wrong.
    ScheduleFile(const std::filesystem::path& dir, Report report);
    ~ScheduleFile();
    ScheduleFile(const ScheduleFile&) = delete;
    ScheduleFile& operator=(const ScheduleFile&) = delete;

    [[nodiscard]] const ScheduleRows& Rows() const { return rows_; }
    [[nodiscard]] bool OnDisk() const { return disk_ != nullptr; }

    void Put(std::int32_t id, const ScheduledRow& row);
    void Remove(std::int32_t id);
    void MarkShown(std::int32_t id);
    void RemoveShown();

  private:
    // Where the rows are kept: the SQLite file here, the page's storage in the browser build
    // (platform/web/PageScheduleFile.cpp). None when the schedule lives in memory.
    struct Disk;
    // Opens (or makes) the file and reads its rows, moving a damaged one aside; on failure the
    // schedule lives in memory, after one warning.
    void Connect(const std::filesystem::path& file);
    // Runs one change on the file, if there is one; the first failure is reported, later ones not.
    void Write(const char* sql, const std::function<void(sqlite3_stmt*)>& bind);

    Report report_;
    bool writeWarned_ = false;  // a warning that the schedule is not being saved has been given
    std::unique_ptr<Disk> disk_;
    ScheduleRows rows_;  // the file's content, kept in step with every write
};

}  // namespace platform::notifications
