/*
 * Keeps preferences in the browser's string storage, each under a prefixed key as encoded text.
 * Open fills the store from what is there; later changes go out through the Keep methods as
 * storage changes, where no value means removal. After each write or flush NoteRefusals checks for
 * commits the browser refused.
 */
#include "platform/web/WebPreferenceStore.h"

#include "platform/web/BrowserStorage.h"
#include "platform/web/StoredValue.h"

namespace platform::web {
namespace {

// LoadStorage hands keys back without the prefix, so it is put on again here for every write.
std::string StorageKey(std::string_view key) {
    return WebPreferenceStore::kKeyPrefix + std::string(key);
}

StorageChange ChangeOf(std::string_view key, const std::optional<engine::PrefValue>& value) {
    return {StorageKey(key), value ? std::optional(EncodeStoredValue(*value)) : std::nullopt};
}

}  // namespace

WebPreferenceStore::WebPreferenceStore(LogSink log) : log_(std::move(log)) {}

std::unique_ptr<WebPreferenceStore> WebPreferenceStore::Open(LogSink log) {
    auto store = std::unique_ptr<WebPreferenceStore>(new WebPreferenceStore(std::move(log)));
    const StorageKind kind = CurrentStorageKind();
    store->persistent_ = kind != StorageKind::RunOnly;
    if (kind == StorageKind::PageStorage && store->log_)
        store->log_(true, "Preferences: IndexedDB cannot be used (" + StorageNote() +
                              "); kept in localStorage, which a browser killed within seconds of "
                              "a change may lose");
    std::size_t unreadable = 0;
    for (const auto& [key, text] : LoadStorage(kKeyPrefix)) {
        if (auto value = DecodeStoredValue(text)) {
            store->Load(key, *value);
        } else {
            // Only counted: the entry stays in storage until it is overwritten or the store is
            // cleared.
            ++unreadable;
        }
    }
    if (unreadable > 0 && store->log_)
        store->log_(true, "Preferences: skipped " + std::to_string(unreadable) +
                              " unreadable entries in the browser's storage");
    return store;
}

void WebPreferenceStore::Keep(std::string_view key, const std::optional<engine::PrefValue>& value) {
    StoreChanges({ChangeOf(key, value)});
    NoteRefusals();
}

void WebPreferenceStore::KeepTogether(const std::vector<Entry>& entries) {
    std::vector<StorageChange> changes;
    changes.reserve(entries.size());
    for (const auto& [key, value] : entries) changes.push_back(ChangeOf(key, value));
    // Handed over in one call, so the entries travel as one batch rather than one write each.
    StoreChanges(changes);
    NoteRefusals();
}

void WebPreferenceStore::KeepCleared() {
    std::vector<StorageChange> changes;
    // A key found by both loops is listed twice, both times as a removal.
    for (const std::string& key : Keys()) changes.push_back(ChangeOf(key, std::nullopt));
    // Entries this session could not read go too: the player asked for a clean store.
    for (const auto& [key, text] : LoadStorage(kKeyPrefix))
        changes.push_back(ChangeOf(key, std::nullopt));
    StoreChanges(changes);
    NoteRefusals();
}

void WebPreferenceStore::Flush() {
    CommitStorage();
    NoteRefusals();
}

void WebPreferenceStore::NoteRefusals() {
    // The count is taken before the flag is tested, so it is still collected once the warning has
    // been given; the warning itself appears once per store.
    if (TakeRefusedCommits() == 0 || refusalLogged_) return;
    refusalLogged_ = true;
    if (log_)
        log_(true,
             "Preferences: the browser's storage refused a write; the value is kept for this "
             "session and written again later");
}

}  // namespace platform::web
