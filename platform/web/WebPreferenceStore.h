#pragma once
// The preference store of the browser build, on the page's own storage (see BrowserStorage).
//
// Every value is also held in memory, loaded once at open; reads never leave it. Each change is
// written through to the browser's storage at once, so a tab closed or reloaded right after a
// write keeps it. A write the browser refuses (storage full or blocked) is kept and tried again
// with the next change and when the page is hidden (Flush), after one warning. Entries that do not
// decode are skipped with a warning, as the desktop store skips unreadable rows; other pages' keys
// are left alone.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

namespace platform::web {

class WebPreferenceStore final : public engine::PreferenceStore {
  public:
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    // Every key of this store carries the prefix in the browser's storage.
    static constexpr const char* kKeyPrefix = "tressrun/";

    [[nodiscard]] static std::unique_ptr<WebPreferenceStore> Open(LogSink log);

    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t def) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float def) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const override;
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] std::optional<engine::PrefValue> Get(std::string_view key) const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Tries the writes the browser refused once more; true when none is left waiting.
    bool Flush();
    // False under node, where the storage lasts for the run only.
    [[nodiscard]] bool IsPersistent() const { return persistent_; }

  private:
    explicit WebPreferenceStore(LogSink log);
    void Write(std::string_view key);

    LogSink log_;
    std::unique_ptr<engine::PreferenceStore> values_;
    // Keys whose latest change the browser has not taken yet: the encoded value, or none for a
    // deletion.
    std::map<std::string, std::optional<std::string>, std::less<>> waiting_;
    bool persistent_ = false;
    bool refusalLogged_ = false;
};

}  // namespace platform::web
