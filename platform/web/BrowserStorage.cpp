/*
 * Carries strings between C++ and the page's Module.trStorage object through small JavaScript
 * functions. Sets of entries cross as JSON text, so one call moves many: loading returns an object
 * of keys and texts, a change sends an array of pairs. Text coming back sits in a _malloc buffer
 * that the C++ side owns and frees through JsText.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform::web {
namespace {

// clang-format off
// Module.trStorage is made by the page's script before the module starts.
EM_JS(char*, tr_storage_load, (const char* prefix), {
    const p = UTF8ToString(prefix);
    const out = {};
    Module.trStorage.entries.forEach(function(v, k) { if (k.startsWith(p)) out[k.substring(p.length)] = v; });
    const text = JSON.stringify(out);
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});
// UTF8ToString copies the text during the call, so the caller may pass a temporary.
EM_JS(void, tr_storage_change, (const char* changes), {
    Module.trStorage.change(JSON.parse(UTF8ToString(changes)));
});
EM_JS(void, tr_storage_commit, (), { Module.trStorage.commit(); });
EM_JS(int, tr_storage_refused, (), { return Module.trStorage.takeRefused(); });
// These numbers must match the switch in CurrentStorageKind; a kind with no case of its own
// becomes 2, RunOnly.
EM_JS(int, tr_storage_kind, (), {
    const kind = Module.trStorage.kind;
    return kind === 'indexeddb' ? 0 : kind === 'localStorage' ? 1 : 2;
});
// lengthBytesUTF8 leaves out the closing zero, hence the + 1: a two-byte "é" needs 3 bytes.
EM_JS(char*, tr_storage_note, (), {
    const text = Module.trStorage.note;
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});
// clang-format on

using JsText = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

std::map<std::string, std::string> LoadStorage(const std::string& prefix) {
    const JsText text(tr_storage_load(prefix.c_str()), &std::free);
    std::map<std::string, std::string> entries;
    // The false turns exceptions off: text that does not parse gives a discarded value, which is
    // no object, so the result is an empty map.
    const auto doc = nlohmann::json::parse(text.get(), nullptr, false);
    if (!doc.is_object()) return entries;
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) entries.emplace(key, value.get<std::string>());
    return entries;
}

void StoreChanges(const std::vector<StorageChange>& changes) {
    if (changes.empty()) return;
    nlohmann::json pairs = nlohmann::json::array();
    // Setting a to "1" and removing b gives [["a","1"],["b",null]]; null marks the removal, so an
    // empty text remains a value.
    for (const StorageChange& c : changes)
        pairs.push_back({c.key, c.text ? nlohmann::json(*c.text) : nlohmann::json(nullptr)});
    // Keys and texts are UTF-8 as the stores write them; anything else is replaced rather than
    // thrown on the frame loop.
    tr_storage_change(pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void StoreItem(const std::string& key, const std::string& value) {
    StoreChanges({{key, value}});
}

void RemoveItem(const std::string& key) {
    StoreChanges({{key, std::nullopt}});
}

void CommitStorage() {
    tr_storage_commit();
}

int TakeRefusedCommits() {
    return tr_storage_refused();
}

StorageKind CurrentStorageKind() {
    switch (tr_storage_kind()) {
        case 0:
            return StorageKind::Durable;
        case 1:
            return StorageKind::PageStorage;
        default:
            return StorageKind::RunOnly;
    }
}

std::string StorageNote() {
    const JsText text(tr_storage_note(), &std::free);
    return text.get();
}

}  // namespace platform::web
