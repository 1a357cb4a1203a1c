/*
 * Looks up configuration values by key, either as an optional for settings that may be absent or
 * by a reference that throws when the key is missing.
 */
#include "engine/net/Configuration.h"

#include "engine/Errors.h"

namespace engine::net {

std::optional<std::string> Configuration::Value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

const std::string& Configuration::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        throw NullReferenceError("The configuration has no value \"" + std::string(key) + "\".");
    return it->second;
}

}  // namespace engine::net
