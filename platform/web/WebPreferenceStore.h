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

#include "engine/CachedPreferenceStore.h"

namespace platform::web {

class WebPreferenceStore final : public engine::CachedPreferenceStore {
  public:
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    // Every key of this store carries the prefix in the browser's storage.
    static constexpr const char* kKeyPrefix = "tressrun/";

    [[nodiscard]] static std::unique_ptr<WebPreferenceStore> Open(LogSink log);

    // Tries the writes the browser refused once more; true when none is left waiting.
    bool Flush();
    // False under node, where the storage lasts for the run only.
    [[nodiscard]] bool IsPersistent() const { return persistent_; }

  private:
    explicit WebPreferenceStore(LogSink log);
    void Keep(std::string_view key, const std::optional<engine::PrefValue>& value) override;
    void KeepCleared() override;

    LogSink log_;
    // Keys whose latest change the browser has not taken yet: the encoded value, or none for a
    // deletion.
    std::map<std::string, std::optional<std::string>, std::less<>> waiting_;
    bool persistent_ = false;
    bool refusalLogged_ = false;
};

}  // namespace platform::web
