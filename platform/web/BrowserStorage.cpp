/*
 * Bridges C++ strings to the page's localStorage, or to a Map on Module when there is none. The
 * whole prefix range crosses over as one JSON text, while single writes and removals pass C
 * strings that JavaScript copies during the call. The Map is created by the first write, so a load
 * before that finds nothing.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>

namespace platform::web {
namespace {

// clang-format off
EM_JS(int, tr_storage_persistent, (), {
    try { return typeof localStorage === 'object' && localStorage !== null ? 1 : 0; }
    catch (e) { return 0; }
});

// Returns text allocated with _malloc, which the caller must free. With the prefix "app.", the key
// "app.volume" comes out as "volume".
EM_JS(char*, tr_storage_load, (const char* prefix), {
    const p = UTF8ToString(prefix);
    const out = {};
    let area = null;
    try { area = typeof localStorage === 'object' ? localStorage : null; } catch (e) {}
    if (area) {
        for (let i = 0; i < area.length; ++i) {
            const k = area.key(i);
            if (k !== null && k.startsWith(p)) out[k.substring(p.length)] = area.getItem(k);
        }
    } else if (Module.trStorage) {
        Module.trStorage.forEach(function(v, k) { if (k.startsWith(p)) out[k.substring(p.length)] = v; });
    }
    const text = JSON.stringify(out);
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});

EM_JS(int, tr_storage_set, (const char* key, const char* value), {
    const k = UTF8ToString(key);
    const v = UTF8ToString(value);
    try {
        // Both touching localStorage and setItem can throw, for instance when the quota is full.
        // That ends in 0 and does not fall back to the Map, which is used only where localStorage
        // does not exist.
        if (typeof localStorage === 'object' && localStorage !== null) {
            localStorage.setItem(k, v);
            return 1;
        }
    } catch (e) {
        return 0;
    }
    (Module.trStorage = Module.trStorage || new Map()).set(k, v);
    return 1;
});

EM_JS(void, tr_storage_remove, (const char* key), {
    const k = UTF8ToString(key);
    try {
        if (typeof localStorage === 'object' && localStorage !== null) { localStorage.removeItem(k); return; }
    } catch (e) { return; }
    if (Module.trStorage) Module.trStorage.delete(k);
});
// clang-format on

}  // namespace

std::map<std::string, std::string> LoadStorage(const std::string& prefix) {
    // Pairs the _malloc in tr_storage_load with free on every way out.
    const std::unique_ptr<char, decltype(&std::free)> text(tr_storage_load(prefix.c_str()),
                                                           &std::free);
    std::map<std::string, std::string> entries;
    // The false turns parse exceptions off: bad text gives a discarded value, which is no object,
    // so the result is an empty map.
    const auto doc = nlohmann::json::parse(text.get(), nullptr, false);
    if (!doc.is_object()) return entries;
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) entries.emplace(key, value.get<std::string>());
    return entries;
}

bool StoreItem(const std::string& key, const std::string& value) {
    return tr_storage_set(key.c_str(), value.c_str()) != 0;
}

void RemoveItem(const std::string& key) {
    tr_storage_remove(key.c_str());
}

bool StorageIsPersistent() {
    return tr_storage_persistent() != 0;
}

}  // namespace platform::web
