#include "platform/web/WebPreferenceStore.h"

#include "platform/web/BrowserStorage.h"
#include "platform/web/StoredValue.h"

namespace platform::web {
namespace {

void PutValue(engine::PreferenceStore& store, std::string_view key,
              const engine::PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
        store.SetFloat(key, *decimal);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

std::string StorageKey(std::string_view key) {
    return WebPreferenceStore::kKeyPrefix + std::string(key);
}

}  // namespace

WebPreferenceStore::WebPreferenceStore(LogSink log)
    : log_(std::move(log)), values_(engine::MakeMemoryPreferenceStore()) {}

std::unique_ptr<WebPreferenceStore> WebPreferenceStore::Open(LogSink log) {
    auto store = std::unique_ptr<WebPreferenceStore>(new WebPreferenceStore(std::move(log)));
    store->persistent_ = StorageIsPersistent();
    std::size_t unreadable = 0;
    for (const auto& [key, text] : LoadStorage(kKeyPrefix)) {
        if (auto value = DecodeStoredValue(text)) {
            PutValue(*store->values_, key, *value);
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0 && store->log_)
        store->log_(true, "Preferences: skipped " + std::to_string(unreadable) +
                              " unreadable entries in the browser's storage");
    return store;
}

std::int32_t WebPreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
    return values_->GetInt(key, def);
}
float WebPreferenceStore::GetFloat(std::string_view key, float def) const {
    return values_->GetFloat(key, def);
}
std::string WebPreferenceStore::GetString(std::string_view key, std::string_view def) const {
    return values_->GetString(key, def);
}
bool WebPreferenceStore::HasKey(std::string_view key) const {
    return values_->HasKey(key);
}
std::optional<engine::PrefValue> WebPreferenceStore::Get(std::string_view key) const {
    return values_->Get(key);
}
std::vector<std::string> WebPreferenceStore::Keys() const {
    return values_->Keys();
}

void WebPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    values_->SetInt(key, value);
    Write(key);
}
void WebPreferenceStore::SetFloat(std::string_view key, float value) {
    values_->SetFloat(key, value);
    Write(key);
}
void WebPreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_->SetString(key, value);
    Write(key);
}
void WebPreferenceStore::DeleteKey(std::string_view key) {
    values_->DeleteKey(key);
    Write(key);
}
void WebPreferenceStore::DeleteAll() {
    for (const std::string& key : values_->Keys()) waiting_[key] = std::nullopt;
    // Entries this session could not read go too: the player asked for a clean store.
    for (const auto& [key, text] : LoadStorage(kKeyPrefix)) waiting_[key] = std::nullopt;
    values_->DeleteAll();
    Flush();
}

void WebPreferenceStore::Write(std::string_view key) {
    const std::optional<engine::PrefValue> value = values_->Get(key);
    waiting_.insert_or_assign(std::string(key),
                              value ? std::optional(EncodeStoredValue(*value)) : std::nullopt);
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
