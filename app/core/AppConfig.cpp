/*
 * Builds the configuration from JSON files or from values handed in. A file passes a bounded read,
 * a parse and a string check on each value, and its addresses are resolved before any merge.
 * Overrides then replace bundled values key by key, and only the merged result must hold every
 * known key. Unusable input ends in std::runtime_error.
 */
#include "app/core/AppConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/core/BoundedFile.h"
#include "engine/Log.h"
#include "game/services/ConfigKeys.h"
#include "platform/net/FileUrl.h"

#ifndef TR_CONFIG_DIR
#define TR_CONFIG_DIR "config"
#endif

namespace app {
namespace {

namespace keys = game_config::keys;

bool IsKnownKey(std::string_view key) {
    return std::find(keys::kAll.begin(), keys::kAll.end(), key) != keys::kAll.end();
}

nlohmann::json ReadObject(const std::filesystem::path& file) {
    const BoundedRead read = ReadBoundedFile(file, kLargestConfiguration);
    if (!read.text)
        throw std::runtime_error(
            fmt::format("cannot read the configuration {}: {}", file.string(), read.error));
    // With exceptions off, a syntax error comes back as a discarded value, so it shares the error
    // below with valid JSON such as [1].
    auto doc = nlohmann::json::parse(*read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw std::runtime_error(
            fmt::format("the configuration {} is not a JSON object", file.string()));
    return doc;
}

// A key without a value leaves its field as it was.
void TakeAppInfo(AppConfig& config) {
    if (auto v = config.Value(keys::kApplicationIdentifier)) config.app.identifier = *v;
    if (auto v = config.Value(keys::kVersion)) config.app.version = *v;
    if (auto v = config.Value(keys::kProductName)) config.app.productName = *v;
}

}  // namespace

std::optional<std::string> AppConfig::Value(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::filesystem::path BundledConfigFile() {
    return std::filesystem::path(TR_CONFIG_DIR) / "tressrun.json";
}

AppConfig LoadAppConfig(const std::filesystem::path& file) {
    const auto doc = ReadObject(file);
    const auto baseDir = file.parent_path();
    AppConfig config;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string())
            throw std::runtime_error(
                fmt::format("the configuration value \"{}\" is not a string", key));
        // Kept for whoever reads it, but a misspelt key would otherwise go unnoticed.
        if (!IsKnownKey(key))
            engine::Log::Warning(fmt::format(
                "The configuration {} has a key the app does not use: \"{}\"", file.string(), key));
        // Resolved now because a merged map no longer tells which file gave a value.
        config.values[key] = platform::net::ResolveFileUrl(value.get<std::string>(), baseDir);
    }
    TakeAppInfo(config);
    return config;
}

// Takes the values as they are: no address is resolved and no key is required.
AppConfig ConfigOfValues(std::map<std::string, std::string, std::less<>> values) {
    AppConfig config;
    config.values = std::move(values);
    TakeAppInfo(config);
    return config;
}

AppConfig ReadAppConfig(const std::optional<std::filesystem::path>& overrides) {
    return WithOverrides(LoadAppConfig(BundledConfigFile()), overrides);
}

AppConfig WithOverrides(AppConfig config, const std::optional<std::filesystem::path>& overrides) {
    if (overrides) {
        // The loop keeps the loaded temporary alive through its member, so its strings can be
        // moved out.
        for (auto& [key, value] : LoadAppConfig(*overrides).values)
            config.values[key] = std::move(value);
    }
    // Checked after the merge, so an override may supply a key the bundled file lacks.
    for (std::string_view key : keys::kAll)
        if (!config.values.contains(key))
            throw std::runtime_error(fmt::format("the configuration has no value for \"{}\"", key));
    // The identity was copied before the overrides came in, so it is taken again.
    TakeAppInfo(config);
    return config;
}

}  // namespace app
