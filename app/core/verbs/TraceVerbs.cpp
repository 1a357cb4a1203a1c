// `trace-prefs`: from the launch on, every write the game makes to the preference store is printed
// as it is made, one flushed line each, so that a process watching the game (the crash trials)
// knows what the store was handed and when:
//
//   pref: KEY int 5 | pref: KEY float 0.5 | pref: KEY string "text" | pref: KEY absent
//   pref: * absent                                   (every key deleted)
//
// Strings are JSON strings. It must come before every other line, as it wraps the store before
// the first scene reads it.
#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ScenarioContext.h"
#include "engine/Log.h"

namespace app {
namespace {

class TracingPreferenceStore final : public engine::PreferenceStore {
  public:
    TracingPreferenceStore(std::unique_ptr<engine::PreferenceStore> inner, ScenarioOutput& output)
        : inner_(std::move(inner)), output_(output) {}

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
    std::optional<engine::PrefValue> Get(std::string_view key) const override {
        return inner_->Get(key);
    }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

    void SetInt(std::string_view key, std::int32_t value) override {
        inner_->SetInt(key, value);
        Trace(key, fmt::format("int {}", value));
    }
    void SetFloat(std::string_view key, float value) override {
        inner_->SetFloat(key, value);
        Trace(key, "float " + engine::FloatText(value));
    }
    void SetString(std::string_view key, std::string_view value) override {
        inner_->SetString(key, value);
        Trace(key, "string " + nlohmann::json(std::string(value))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    void SetMany(const std::vector<Entry>& entries) override {
        inner_->SetMany(entries);
        for (const auto& [key, value] : entries) {
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                Trace(key, fmt::format("int {}", *i));
            } else if (const auto* f = std::get_if<float>(&value)) {
                Trace(key, "float " + engine::FloatText(*f));
            } else {
                Trace(key, "string " +
                               nlohmann::json(std::get<std::string>(value))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            }
        }
    }
    void DeleteKey(std::string_view key) override {
        inner_->DeleteKey(key);
        Trace(key, "absent");
    }
    void DeleteAll() override {
        inner_->DeleteAll();
        Trace("*", "absent");
    }

  private:
    // Printed after the write, so a line seen means the store has it.
    void Trace(std::string_view key, std::string_view value) {
        output_.Trace(fmt::format("{} {}", key, value));
    }

    std::unique_ptr<engine::PreferenceStore> inner_;
    ScenarioOutput& output_;
};

Action TracePrefs(const ScriptArgs& args) {
    args.Count(0, 0, "");
    return [](ScenarioContext& c) {
        c.engine.SetPrefs(
            std::make_unique<TracingPreferenceStore>(c.engine.ReleasePrefs(), c.output));
    };
}

const Registration<VerbSpec> kTracePrefs{"trace-prefs", {TracePrefs, /*beforeLaunch=*/true}};

}  // namespace
}  // namespace app
