#pragma once
// The preference store of desktop builds: one SQLite file, `<dir>/prefs.sqlite`.
//
// Every value is also held in memory, loaded once at open; reads never touch the disk (this
// process is the file's only writer), and each write is committed before it returns. The store
// never fails the game: a damaged file is moved aside and a fresh one started, and when the disk
// cannot be used (no directory, read-only, full, a failed write) the store keeps working in memory
// for the rest of the session, after one warning. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/PreferenceStore.h"

namespace platform {

class PrefsDatabase;

class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    // Receives the store's messages; every message it sends today is a warning.
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    static constexpr const char* kFileName = "prefs.sqlite";

    // Creates `dir` if missing. Always gives a working store; see IsPersistent().
    [[nodiscard]] static std::unique_ptr<SqlitePreferenceStore> Open(
        const std::filesystem::path& dir, LogSink log);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // reads
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t def) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float def) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const override;
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] std::optional<engine::PrefValue> Get(std::string_view key) const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;

    // writes
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // state
    // True while writes reach the file; false once the store has gone over to memory.
    [[nodiscard]] bool IsPersistent() const { return disk_ != nullptr; }
    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }

private:
    SqlitePreferenceStore(std::filesystem::path file, LogSink log);

    void Connect();
    void ConnectAfterMovingAside(const std::string& damage);
    void Write(std::string_view key, engine::PrefValue value);
    void GoOnInMemory(const std::string& what, const std::string& reason);
    void Warn(const std::string& text) const;

    std::filesystem::path file_;
    LogSink log_;
    std::unique_ptr<engine::PreferenceStore> values_;  // every value; the only thing reads look at
    std::unique_ptr<PrefsDatabase> disk_;              // null once writes stay in memory
};

}  // namespace platform
