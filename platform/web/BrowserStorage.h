#pragma once
// The page's own key/value storage (localStorage): strings under string keys, kept by the browser
// the moment setItem returns. Under node, where there is none, a map in the module stands in for
// the run. Every call is synchronous and on the main thread.
#include <map>
#include <string>

namespace platform::web {

// Every entry whose key starts with `prefix`, the prefix taken off.
[[nodiscard]] std::map<std::string, std::string> LoadStorage(const std::string& prefix);
// False when the browser refused the write (storage full or switched off).
[[nodiscard]] bool StoreItem(const std::string& key, const std::string& value);
void RemoveItem(const std::string& key);
// True when entries outlive the page (a browser's storage, not node's stand-in).
[[nodiscard]] bool StorageIsPersistent();

}  // namespace platform::web
