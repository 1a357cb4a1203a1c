#pragma once
// The shape every persistent backend of the preference store shares: all values held in memory,
// loaded once at open, so a read never leaves the process; each write changes the memory at once
// and is then handed to the backend to keep, in its own way and time. A write that changes nothing
// (the same value again, a float with the same bits, deleting an absent key) is not handed on.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PreferenceStore.h"

namespace engine {

class CachedPreferenceStore : public PreferenceStore {
  public:
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t def) const final;
    [[nodiscard]] float GetFloat(std::string_view key, float def) const final;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const final;
    [[nodiscard]] bool HasKey(std::string_view key) const final;
    [[nodiscard]] std::optional<PrefValue> Get(std::string_view key) const final;
    [[nodiscard]] std::vector<std::string> Keys() const final;

    void SetInt(std::string_view key, std::int32_t value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;
    void SetMany(const std::vector<Entry>& entries) final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;

  protected:
    CachedPreferenceStore();

    // A value read from the backend at open: into memory only.
    void Load(std::string_view key, const PrefValue& value);
    // The backend keeps a changed value; nothing means the key was deleted.
    virtual void Keep(std::string_view key, const std::optional<PrefValue>& value) = 0;
    // The backend keeps values that belong together; one by one unless it can do better.
    virtual void KeepTogether(const std::vector<Entry>& entries);
    // The backend forgets everything; Keys() still lists what memory held.
    virtual void KeepCleared() = 0;

  private:
    // True when `value` is new for `key`; memory holds it either way.
    bool Put(std::string_view key, const PrefValue& value);
    void Change(std::string_view key, const PrefValue& value);

    std::unique_ptr<PreferenceStore> values_;
};

}  // namespace engine
