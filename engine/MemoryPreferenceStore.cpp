// The in-memory preference store: a sorted map of typed values, also used by the SQLite backend as
// its read cache and as the place values go when the disk cannot be written.
#include <map>

#include "engine/PreferenceStore.h"

namespace engine {
namespace {

// Does no locking of its own, so callers on several threads must serialise their access.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t def) const override {
        // Stored types are not converted: a key set with SetFloat yields def here, even if its
        // value is a whole number.
        return Typed<std::int32_t>(key).value_or(def);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float def) const override {
        return Typed<float>(key).value_or(def);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const override {
        // Looks the key up itself because value_or cannot turn a string_view into a std::string
        // implicitly. The pointer from get_if also means the text is copied only once, into the
        // result.
        const auto it = values_.find(key);
        if (it == values_.end()) return std::string(def);
        const auto* text = std::get_if<std::string>(&it->second);
        return text ? *text : std::string(def);
    }

    void SetInt(std::string_view key, std::int32_t value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        // The variant has no string_view alternative, and the copy lets the caller's buffer go
        // away afterwards.
        Put(key, std::string(value));
    }

    [[nodiscard]] bool HasKey(std::string_view key) const override {
        // True whatever type is stored, so a key can exist while a getter of another type still
        // returns its default.
        return values_.find(key) != values_.end();
    }
    void DeleteKey(std::string_view key) override {
        const auto it = values_.find(key);
        // Erases through the iterator, since erasing by a string_view key needs a newer standard
        // library than lookup does. A missing key is ignored.
        if (it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override { values_.clear(); }

    [[nodiscard]] std::optional<PrefValue> Get(std::string_view key) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        // Returns a copy, which later writes to the store do not affect.
        return it->second;
    }
    [[nodiscard]] std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(values_.size());
        for (const auto& entry : values_) keys.push_back(entry.first);
        return keys;
    }

  private:
    template <class T>
    [[nodiscard]] std::optional<T> Typed(std::string_view key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        // Gives null on a type mismatch, where std::get would throw.
        const auto* value = std::get_if<T>(&it->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    void Put(std::string_view key, PrefValue value) {
        const auto it = values_.find(key);
        if (it != values_.end()) {
            // Replaces the type along with the value: SetInt on a key that held text leaves an
            // integer.
            it->second = std::move(value);
        } else {
            // Only a new key needs its own std::string; overwriting reuses the stored one.
            values_.emplace(std::string(key), std::move(value));
        }
    }

    // std::less<> lets string_view keys look up without building a std::string; std::string's
    // ordering compares bytes as unsigned, which is the lexical order Keys() promises.
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace

// Goes through the virtual setters, so each backend handles the write in its own way.
void PutValue(PreferenceStore& store, std::string_view key, const PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
        store.SetFloat(key, *decimal);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

void PreferenceStore::SetMany(const std::vector<Entry>& entries) {
    // Entries are applied in order, so for a repeated key the last one wins.
    for (const auto& [key, value] : entries) PutValue(*this, key, value);
}

std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore() {
    return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace engine
