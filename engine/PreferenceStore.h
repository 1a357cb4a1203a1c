#pragma once
// The persistent key/value store the game's player data lives in: a map from a string key to a
// 32-bit signed integer, a 32-bit float or a string. Every write takes effect at once for later
// reads. Backends decide how it reaches the disk; the engine knows only this interface.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // Typed reads: the default comes back when the key is absent or holds another type.
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t def) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float def) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view def) const = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Values that belong together (coins paid and the thing they bought): a store that keeps
    // them on disk saves all of them or none, so no interruption can split them. This default
    // writes them one by one, for stores with nothing to split.
    using Entry = std::pair<std::string, PrefValue>;
    virtual void SetMany(const std::vector<Entry>& entries);

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The raw stored value, for the driver's `dump` and `expect pref`.
    [[nodiscard]] virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    // Every key in lexical order.
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
};

// Sets `value` under `key` with the setter of its type.
void PutValue(PreferenceStore& store, std::string_view key, const PrefValue& value);

// A store that lives in memory only: tests, and the fallback when the disk cannot be used.
std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore();

}  // namespace engine
