#include "engine/WatchedPreferenceStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

std::string DescribeWrite(std::string_view key, const std::optional<PrefValue>& value) {
    if (!value) return fmt::format("{} absent", key);
    if (const auto* i = std::get_if<std::int32_t>(&*value))
        return fmt::format("{} int {}", key, *i);
    if (const auto* f = std::get_if<float>(&*value))
        return fmt::format("{} float {}", key, FloatText(*f));
    // Stored strings are outside input: bytes that are not UTF-8 are shown replaced.
    return fmt::format("{} string {}", key,
                       nlohmann::json(std::get<std::string>(*value))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
