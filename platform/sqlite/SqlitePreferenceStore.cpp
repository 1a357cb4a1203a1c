#include "platform/sqlite/SqlitePreferenceStore.h"

#include <bit>
#include <chrono>
#include <system_error>

#include "platform/sqlite/PrefsDatabase.h"
#include "platform/sqlite/PrefsWriter.h"
#include "platform/sqlite/StoreFileAside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Floats compare by their bits so that writing -0 over 0, or one NaN over another, still counts as
// a change.
[[nodiscard]] bool SameValue(const engine::PrefValue& a, const engine::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void PutValue(engine::PreferenceStore& store, std::string_view key,
              const engine::PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
        store.SetFloat(key, *decimal);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

[[nodiscard]] bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, LogSink log)
    : file_(std::move(file)), log_(std::move(log)), values_(engine::MakeMemoryPreferenceStore()) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& dir,
                                                                   LogSink log) {
    auto store = std::unique_ptr<SqlitePreferenceStore>(
        new SqlitePreferenceStore(dir / kFileName, std::move(log)));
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
    if (opened.problem && opened.rows.empty() && Exists(file_)) {
        opened.rows = PrefsDatabase::ReadSnapshot(file_);
    }
    for (const auto& [key, value] : opened.rows) PutValue(*values_, key, value);
    if (opened.undecodableRows > 0) {
        Warn("Preferences: skipped " + std::to_string(opened.undecodableRows) +
             " unreadable entries in " + file_.string());
    }
    StartWriter(std::move(opened.database));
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
    PrefsOpenResult fresh = PrefsDatabase::Open(file_);
    StartWriter(std::move(fresh.database));
    if (fresh.problem)
        GoOnInMemory("cannot start a fresh " + file_.string(), fresh.problem->reason);
}

void SqlitePreferenceStore::StartWriter(std::unique_ptr<PrefsDatabase> database) {
    if (database)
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

void SqlitePreferenceStore::Write(std::string_view key, engine::PrefValue value) {
    if (const auto current = values_->Get(key); current && SameValue(*current, value)) return;
    PutValue(*values_, key, value);
    if (writer_) writer_->Set(key, std::move(value));
}

bool SqlitePreferenceStore::Flush() {
    return writer_ && writer_->Flush();
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
    return values_->GetInt(key, def);
}
float SqlitePreferenceStore::GetFloat(std::string_view key, float def) const {
    return values_->GetFloat(key, def);
}
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view def) const {
    return values_->GetString(key, def);
}
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values_->HasKey(key);
}
std::optional<engine::PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    return values_->Get(key);
}
std::vector<std::string> SqlitePreferenceStore::Keys() const {
    return values_->Keys();
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, value);
}
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SqlitePreferenceStore::SetMany(const std::vector<Entry>& entries) {
    for (const auto& [key, value] : entries) PutValue(*values_, key, value);
    if (writer_) writer_->SetTogether(entries);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!values_->HasKey(key)) return;
    values_->DeleteKey(key);
    if (writer_) writer_->Set(key, std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
    values_->DeleteAll();
    if (writer_) writer_->ClearAll();
}

}  // namespace platform
