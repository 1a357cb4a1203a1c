#pragma once
// The preference store of the browser build, on the page's own storage (see BrowserStorage).
//
// Every value is also held in memory, loaded once at open; reads never leave it. Each change is
// handed to the browser's storage at once and committed at the end of the frame, durably where
// the browser has IndexedDB, so a browser killed a moment after a payout keeps it; values set
// together (SetMany) are committed together. A commit the browser refuses (storage full or
// blocked) is kept and tried again with the next change and when the page is hidden (Flush), after
// one warning. Entries that do not decode are skipped with a warning, as the desktop store skips
// unreadable rows; other pages' keys are left alone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CachedPreferenceStore.h"

namespace platform::web {

class WebPreferenceStore final : public engine::CachedPreferenceStore {
  public:
    using LogSink = std::function<void(bool isWarning, const std::string& text)>;

    // Every key of this store carries the prefix in the browser's storage.
    static constexpr const char* kKeyPrefix = "tressrun/";

    [[nodiscard]] static std::unique_ptr<WebPreferenceStore> Open(LogSink log);

    // Commits what waits at once: the page is being hidden, and may be killed next.
    void Flush();
    // False under node, where the storage lasts for the run only.
    [[nodiscard]] bool IsPersistent() const { return persistent_; }

  private:
    explicit WebPreferenceStore(LogSink log);
    void Keep(std::string_view key, const std::optional<engine::PrefValue>& value) override;
    void KeepTogether(const std::vector<Entry>& entries) override;
    void KeepCleared() override;
    // Says once that the browser refused a commit, when it has.
    void NoteRefusals();

    LogSink log_;
    bool persistent_ = false;
    bool refusalLogged_ = false;
};

}  // namespace platform::web
