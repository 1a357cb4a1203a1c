#pragma once
// The preference store of desktop builds: one SQLite file, `<dir>/prefs.sqlite`.
//
// Every value is also held in memory, loaded once at open; reads never touch the disk (this
// process keeps its own view; a second process on the same file only adds last-writer-wins per
// key). Writes change the memory at once and go to the file on a writer thread (see PrefsWriter),
// so no frame waits for the disk; Flush() waits for them. The store never fails the game: a damaged
// file is moved aside and a fresh one started; when the file cannot be used at all (no folder,
// read-only) the store keeps working in memory for the session, after one warning; a write that
// fails (full disk) is kept and tried again. Main thread only, apart from the log sink.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/CachedPreferenceStore.h"

namespace platform {

class PrefsDatabase;
class PrefsWriter;

class SqlitePreferenceStore final : public engine::CachedPreferenceStore {
  public:
    // Receives the store's messages, on the main thread while opening and on the writer thread
    // afterwards, so it must be safe to call from any thread.
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    static constexpr const char* kFileName = "prefs.sqlite";

    // Whether a write waits for the disk at the store's flush points. A store in a folder removed
    // when the process ends (a scripted run's) keeps nothing past the process, so it never does.
    enum class DiskFlush { AtCheckpoints, Never };

    // Creates `dir` if missing. Always gives a working store; see IsPersistent().
    [[nodiscard]] static std::unique_ptr<SqlitePreferenceStore> Open(
        const std::filesystem::path& dir, LogSink log,
        DiskFlush diskFlush = DiskFlush::AtCheckpoints);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // True when writes go to the file; false when the store runs in memory for this session.
    [[nodiscard]] bool IsPersistent() const { return writer_ != nullptr; }
    // Waits until every write so far is in the file; false when it could not be saved (yet), or
    // the store runs in memory.
    [[nodiscard]] bool Flush();
    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }

  private:
    SqlitePreferenceStore(std::filesystem::path file, LogSink log, DiskFlush diskFlush);

    void Connect();
    void ConnectAfterMovingAside(const std::string& damage);
    void StartWriter(std::unique_ptr<PrefsDatabase> database);
    void Keep(std::string_view key, const std::optional<engine::PrefValue>& value) override;
    // In one transaction, and kept together when a failing save is split up.
    void KeepTogether(const std::vector<Entry>& entries) override;
    void KeepCleared() override;
    void GoOnInMemory(const std::string& what, const std::string& reason);
    void Warn(const std::string& text) const;

    std::filesystem::path file_;
    LogSink log_;
    DiskFlush diskFlush_;
    std::unique_ptr<PrefsWriter> writer_;  // null when writes stay in memory
};

}  // namespace platform
