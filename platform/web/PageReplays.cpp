/*
 * Moves session bytes between the module's memory and the page, through small JavaScript functions
 * that read and write the heap directly. KeepSession stores the bytes as text under one key, and
 * KeptSession turns that text back into bytes, or gives nullopt if none can be read.
 */
#include "platform/web/PageReplays.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform::web {
namespace {

// A single key, so each kept session overwrites the last.
constexpr const char* kKeptKey = "tressrun.replay";

// clang-format off
EM_JS(int, tr_page_asks_record, (), {
    try { return typeof location === 'object' && new URLSearchParams(location.search).has('record') ? 1 : 0; }
    catch (e) { return 0; }
});

// The slice copies the bytes out of the heap, so the caller's buffer need not outlive the call.
// The object URL is released only after 10 seconds, to leave the browser time to begin the
// download.
EM_JS(void, tr_download, (const char* name, const unsigned char* data, int size), {
    if (typeof document !== 'object') return;
    const blob = new Blob([HEAPU8.slice(data, data + size)], {type: 'application/octet-stream'});
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
});

// Kept as base64 text: the page's storage holds strings.
EM_JS(void, tr_keep_bytes, (const char* key, const unsigned char* data, int size), {
    let text = "";
    for (let i = 0; i < size; i += 8192)
        text += String.fromCharCode.apply(null, HEAPU8.subarray(data + i, data + Math.min(size, i + 8192)));
    const value = btoa(text);
    try {
        // If the storage throws, for example when it is full, the session is not kept; the map on
        // Module serves only where localStorage does not exist.
        if (typeof localStorage === 'object' && localStorage !== null) { localStorage.setItem(UTF8ToString(key), value); return; }
    } catch (e) { return; }
    (Module.trStorage = Module.trStorage || new Map()).set(UTF8ToString(key), value);
});

// The kept bytes into a buffer of the page's heap: its length first (4 bytes), or null.
EM_JS(unsigned char*, tr_kept_bytes, (const char* key), {
    let value = null;
    try {
        if (typeof localStorage === 'object' && localStorage !== null) value = localStorage.getItem(UTF8ToString(key));
        else if (Module.trStorage) value = Module.trStorage.get(UTF8ToString(key)) || null;
    } catch (e) { return 0; }
    if (!value) return 0;
    let text;
    try { text = atob(value); } catch (e) { return 0; }
    const ptr = _malloc(text.length + 4);
    HEAPU32[ptr >> 2] = text.length;
    for (let i = 0; i < text.length; ++i) HEAPU8[ptr + 4 + i] = text.charCodeAt(i);
    return ptr;
});
// clang-format on

}  // namespace

bool RecordAcrossReloads() {
    return tr_page_asks_record() != 0;
}

void DownloadFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    tr_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void KeepSession(const std::vector<std::uint8_t>& bytes) {
    tr_keep_bytes(kKeptKey, bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<std::vector<std::uint8_t>> KeptSession() {
    unsigned char* kept = tr_kept_bytes(kKeptKey);
    if (!kept) return std::nullopt;
    std::uint32_t size = 0;
    // The length is stored lowest byte first: 300 arrives as 44, 1, 0, 0 and reads as 44 + 1 *
    // 256.
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(kept[i]) << (8 * i);
    std::vector<std::uint8_t> bytes(kept + 4, kept + 4 + size);
    // The buffer came from the module's own _malloc and is ours to free, once the vector has
    // copied it.
    std::free(kept);
    return bytes;
}

}  // namespace platform::web
