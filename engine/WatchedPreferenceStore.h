#pragma once
// A preference store that tells a watcher of every write after the store it wraps has taken it:
// the driver's `trace-prefs` prints them, a session recording keeps them so that a replay can
// check that it writes the same. Reads pass straight through.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace engine {

// A write as one line of text: `KEY int 5`, `KEY float 0.5`, `KEY string "text"` (a JSON string),
// `KEY absent`, and `* absent` for every key deleted.
[[nodiscard]] std::string DescribeWrite(std::string_view key,
                                        const std::optional<PrefValue>& value);

class WatchedPreferenceStore final : public PreferenceStore {
  public:
    // nullopt: the key was deleted (key "*": every key).
    using Watcher =
        std::function<void(std::string_view key, const std::optional<PrefValue>& value)>;

    WatchedPreferenceStore(std::unique_ptr<PreferenceStore> inner, Watcher watcher)
        : inner_(std::move(inner)), watcher_(std::move(watcher)) {}

    [[nodiscard]] PreferenceStore& Inner() { return *inner_; }

    std::int32_t GetInt(std::string_view key, std::int32_t def) const override {
        return inner_->GetInt(key, def);
    }
    float GetFloat(std::string_view key, float def) const override {
        return inner_->GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return inner_->GetString(key, def);
    }
    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    std::optional<PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

    void SetInt(std::string_view key, std::int32_t value) override {
        inner_->SetInt(key, value);
        watcher_(key, PrefValue(value));
    }
    void SetFloat(std::string_view key, float value) override {
        inner_->SetFloat(key, value);
        watcher_(key, PrefValue(value));
    }
    void SetString(std::string_view key, std::string_view value) override {
        inner_->SetString(key, value);
        watcher_(key, PrefValue(std::string(value)));
    }
    void SetMany(const std::vector<Entry>& entries) override {
        inner_->SetMany(entries);
        for (const auto& [key, value] : entries) watcher_(key, value);
    }
    void DeleteKey(std::string_view key) override {
        inner_->DeleteKey(key);
        watcher_(key, std::nullopt);
    }
    void DeleteAll() override {
        inner_->DeleteAll();
        watcher_("*", std::nullopt);
    }

  private:
    std::unique_ptr<PreferenceStore> inner_;
    Watcher watcher_;
};

}  // namespace engine
