#pragma once
// The page's own key/value storage: strings under string keys, read into the page before the game
// starts and kept by the page's script (page/durable-storage.js): in IndexedDB, each commit on disk
// before it completes; in localStorage where a browser refuses IndexedDB; in a map that lasts for
// the run under node. Every call is synchronous and on the main thread; the commits follow at the
// end of the task (the frame), each call's changes in one transaction with the task's others.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::web {

// Every entry whose key starts with `prefix`, the prefix taken off.
[[nodiscard]] std::map<std::string, std::string> LoadStorage(const std::string& prefix);

// A change of one entry: its new text, or none to remove it.
struct StorageChange {
    std::string key;
    std::optional<std::string> text;
};
// Kept together: all of them reach the disk, or none does.
void StoreChanges(const std::vector<StorageChange>& changes);
void StoreItem(const std::string& key, const std::string& value);
void RemoveItem(const std::string& key);
// Commits what waits at once (the page is being hidden, and may be killed next).
void CommitStorage();
// Commits the browser refused since the last call (storage full or blocked). Their changes stay
// in memory and are tried again with the next change and the next CommitStorage.
[[nodiscard]] int TakeRefusedCommits();

enum class StorageKind {
    Durable,      // IndexedDB: a completed commit is on disk
    PageStorage,  // localStorage: kept, but written to disk when the browser chooses
    RunOnly,      // node's map, or a browser that keeps nothing
};
[[nodiscard]] StorageKind CurrentStorageKind();
// Why the page does not use IndexedDB, when it does not (empty otherwise).
[[nodiscard]] std::string StorageNote();

}  // namespace platform::web
