#include "app/core/AppConfig.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace app {

std::optional<std::string> AppConfig::Value(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

AppConfig LoadAppConfig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("cannot read the configuration {}", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw std::runtime_error(
            fmt::format("the configuration {} is not a JSON object", file.string()));
    AppConfig config;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string())
            throw std::runtime_error(
                fmt::format("the configuration value \"{}\" is not a string", key));
        config.values[key] = value.get<std::string>();
    }
    if (auto v = config.Value("applicationIdentifier")) config.app.identifier = *v;
    if (auto v = config.Value("version")) config.app.version = *v;
    if (auto v = config.Value("productName")) config.app.productName = *v;
    return config;
}

}  // namespace app
