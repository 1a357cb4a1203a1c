/*
 * Opens the store file, fills the in-memory values from it and hands a usable database to a
 * PrefsWriter. Open runs Connect, which ends in a normal start, a fresh file after damage, or
 * memory only. The outcome lives in writer_: the Keep overrides and Flush test it on each call,
 * and once GoOnInMemory has reset it, nothing here sets it again.
 */
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <chrono>
#include <system_error>

#include "platform/sqlite/PrefsDatabase.h"
#include "platform/sqlite/PrefsWriter.h"
#include "platform/sqlite/StoreFileAside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[nodiscard]] bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling one still counts as existing. A lookup
    // that fails counts as absent instead of throwing.
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, LogSink log, DiskFlush diskFlush)
    : file_(std::move(file)), log_(std::move(log)), diskFlush_(diskFlush) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& dir, LogSink log,
                                                                   DiskFlush diskFlush) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    auto store = std::unique_ptr<SqlitePreferenceStore>(
        new SqlitePreferenceStore(dir / kFileName, std::move(log), diskFlush));
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        store->GoOnInMemory("cannot create the folder " + dir.string(), ec.message());
    } else {
        store->Connect();
    }
    return store;
}

void SqlitePreferenceStore::Connect() {
    PrefsOpenResult opened = PrefsDatabase::Open(file_);
    if (opened.problem && opened.problem->kind == PrefsOpenFailure::Damaged) {
        ConnectAfterMovingAside(opened.problem->reason);
        return;
    }
    // The problem is not damage, yet no rows came back although something is at the path: its
    // values are read separately, so the session starts from them even if nothing can be written.
    if (opened.problem && opened.rows.empty() && Exists(file_)) {
        opened.rows = PrefsDatabase::ReadSnapshot(file_);
    }
    for (const auto& [key, value] : opened.rows) Load(key, value);
    if (opened.undecodableRows > 0) {
        Warn("Preferences: skipped " + std::to_string(opened.undecodableRows) +
             " unreadable entries in " + file_.string());
    }
    StartWriter(std::move(opened.database));
    // Comes after StartWriter, because a result may carry both a database and a problem; the reset
    // in GoOnInMemory then drops the writer just made.
    if (opened.problem) GoOnInMemory("cannot write " + file_.string(), opened.problem->reason);
}

void SqlitePreferenceStore::ConnectAfterMovingAside(const std::string& damage) {
    const MovedAside moved = MoveStoreAside(file_, std::chrono::system_clock::now());
    if (!moved.movedTo) {
        GoOnInMemory(file_.string() + " is damaged (" + damage + ") and could not be moved aside",
                     moved.error);
        return;
    }
    Warn("Preferences: " + file_.string() + " was damaged (" + damage + "); moved it to " +
         moved.movedTo->string() + " and started a fresh store");
    // Tried once only: a problem of any kind here, damage included, ends in memory instead of
    // moving files aside again.
    PrefsOpenResult fresh = PrefsDatabase::Open(file_);
    StartWriter(std::move(fresh.database));
    if (fresh.problem)
        GoOnInMemory("cannot start a fresh " + file_.string(), fresh.problem->reason);
}

void SqlitePreferenceStore::StartWriter(std::unique_ptr<PrefsDatabase> database) {
    if (!database) return;
    // Has to happen before the move below, after which the database belongs to the writer.
    if (diskFlush_ == DiskFlush::Never) database->StopFlushingToDisk();
    writer_ = std::make_unique<PrefsWriter>(std::move(database), file_.string(), log_);
}

void SqlitePreferenceStore::GoOnInMemory(const std::string& what, const std::string& reason) {
    writer_.reset();
    Warn("Preferences: " + what + " (" + reason +
         "); keeping preferences in memory for the rest of this session");
}

void SqlitePreferenceStore::Warn(const std::string& text) const {
    if (log_) log_(true, text);
}

void SqlitePreferenceStore::Keep(std::string_view key,
                                 const std::optional<engine::PrefValue>& value) {
    if (writer_) writer_->Set(key, value);
}

void SqlitePreferenceStore::KeepTogether(const std::vector<Entry>& entries) {
    if (writer_) writer_->SetTogether(entries);
}

void SqlitePreferenceStore::KeepCleared() {
    if (writer_) writer_->ClearAll();
}

bool SqlitePreferenceStore::Flush() {
    return writer_ && writer_->Flush();
}

}  // namespace platform
