/*
 * Single writes go through Change, which lets Put update memory and calls the backend's Keep only
 * when Put reports a difference. SetMany skips that test and passes on its whole list. Load writes
 * to memory alone, so values read at open are not handed straight back to the backend.
 */
#include "engine/CachedPreferenceStore.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

// Floats compare by their bits so that writing -0 over 0, or one NaN over another, still counts as
// a change.
[[nodiscard]] bool SameValue(const PrefValue& a, const PrefValue& b) {
    // The held type is part of the value: writing the integer 1 over the float 1.0 counts as a
    // change.
    if (a.index() != b.index()) return false;
    // With ==, 0 and -0 would be equal, and a NaN would differ even from itself and be kept again
    // on each write.
    if (const auto* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

CachedPreferenceStore::CachedPreferenceStore() : values_(MakeMemoryPreferenceStore()) {}

std::int32_t CachedPreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
    return values_->GetInt(key, def);
}
float CachedPreferenceStore::GetFloat(std::string_view key, float def) const {
    return values_->GetFloat(key, def);
}
std::string CachedPreferenceStore::GetString(std::string_view key, std::string_view def) const {
    return values_->GetString(key, def);
}
bool CachedPreferenceStore::HasKey(std::string_view key) const {
    return values_->HasKey(key);
}
std::optional<PrefValue> CachedPreferenceStore::Get(std::string_view key) const {
    return values_->Get(key);
}
std::vector<std::string> CachedPreferenceStore::Keys() const {
    return values_->Keys();
}

void CachedPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Change(key, value);
}
void CachedPreferenceStore::SetFloat(std::string_view key, float value) {
    Change(key, value);
}
void CachedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Change(key, std::string(value));
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    if (!values_->HasKey(key)) return;
    values_->DeleteKey(key);
    Keep(key, std::nullopt);
}

void CachedPreferenceStore::DeleteAll() {
    // Must come before memory is emptied, or a backend that walks Keys() to remove its entries
    // would no longer find them.
    KeepCleared();
    values_->DeleteAll();
}

void CachedPreferenceStore::Load(std::string_view key, const PrefValue& value) {
    PutValue(*values_, key, value);
}

bool CachedPreferenceStore::Put(std::string_view key, const PrefValue& value) {
    // An absent key gives no current value, so its first write counts as a change even if it
    // equals the default a reader passes.
    if (const auto current = values_->Get(key); current && SameValue(*current, value)) return false;
    PutValue(*values_, key, value);
    return true;
}

void CachedPreferenceStore::Change(std::string_view key, const PrefValue& value) {
    if (Put(key, value)) Keep(key, value);
}

void CachedPreferenceStore::SetMany(const std::vector<Entry>& entries) {
    // All of them go on together, even those that did not change, so that none is left behind
    // when the others are kept.
    for (const auto& [key, value] : entries) Put(key, value);
    KeepTogether(entries);
}

void CachedPreferenceStore::KeepTogether(const std::vector<Entry>& entries) {
    // Goes in list order, so for a key listed twice the later value is handed over last, as it was
    // put in memory.
    for (const auto& [key, value] : entries) Keep(key, value);
}

}  // namespace engine
