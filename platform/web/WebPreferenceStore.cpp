/*
 * Carries preference changes from the in-memory store to the browser's storage through a queue
 * holding one entry per key. Open fills memory from storage; after that, each change or clear is
 * queued in waiting_ and Flush tries the whole queue at once. What the browser refuses simply
 * stays queued for the next Flush.
 */
#include "platform/web/WebPreferenceStore.h"

#include "platform/web/BrowserStorage.h"
#include "platform/web/StoredValue.h"

namespace platform::web {
namespace {

// Keys are bare in memory and in waiting_; the prefix is added just before a browser call.
std::string StorageKey(std::string_view key) {
    return WebPreferenceStore::kKeyPrefix + std::string(key);
}

}  // namespace

WebPreferenceStore::WebPreferenceStore(LogSink log) : log_(std::move(log)) {}

std::unique_ptr<WebPreferenceStore> WebPreferenceStore::Open(LogSink log) {
    // The constructor is private, so std::make_unique cannot reach it.
    auto store = std::unique_ptr<WebPreferenceStore>(new WebPreferenceStore(std::move(log)));
    store->persistent_ = StorageIsPersistent();
    std::size_t unreadable = 0;
    for (const auto& [key, text] : LoadStorage(kKeyPrefix)) {
        if (auto value = DecodeStoredValue(text)) {
            store->Load(key, *value);
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0 && store->log_)
        store->log_(true, "Preferences: skipped " + std::to_string(unreadable) +
                              " unreadable entries in the browser's storage");
    return store;
}

void WebPreferenceStore::Keep(std::string_view key, const std::optional<engine::PrefValue>& value) {
    // A newer change replaces one still waiting for the same key, so a retry cannot bring back an
    // older value.
    waiting_.insert_or_assign(std::string(key),
                              value ? std::optional(EncodeStoredValue(*value)) : std::nullopt);
    Flush();
}

void WebPreferenceStore::KeepCleared() {
    // A refused write still waiting under one of these keys turns into a deletion here.
    for (const std::string& key : Keys()) waiting_[key] = std::nullopt;
    // Entries this session could not read go too: the player asked for a clean store.
    for (const auto& [key, text] : LoadStorage(kKeyPrefix)) waiting_[key] = std::nullopt;
    Flush();
}

bool WebPreferenceStore::Flush() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        bool taken = true;
        if (it->second) {
            taken = StoreItem(StorageKey(it->first), *it->second);
        } else {
            RemoveItem(StorageKey(it->first));
        }
        // One refusal does not end the pass, as a smaller value further on may still fit. Removals
        // always count as taken.
        if (!taken) {
            if (!refusalLogged_ && log_)
                log_(true,
                     "Preferences: the browser's storage refused a write; the value is kept "
                     "for this session and written again later");
            refusalLogged_ = true;
            ++it;
            continue;
        }
        it = waiting_.erase(it);
    }
    return waiting_.empty();
}

}  // namespace platform::web
