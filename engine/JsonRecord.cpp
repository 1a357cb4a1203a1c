/*
 * Implements the non-template half of reading and writing JSON records. On the way in, ParseObject
 * turns text into a JSON object, and the header's templates walk its fields and call the
 * ReadScalar overload chosen by each field's C++ type. A false return there becomes a path in the
 * warnings, which LogWrongTypes can later join into one log line. On the way out, WriteScalar
 * builds the leaf values and Dump prints the finished tree. No state is shared between calls.
 */
#include "engine/JsonRecord.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine::json_detail {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

[[nodiscard]] std::int32_t ClampToInt32(std::int64_t value) {
    if (value < kIntMin) return kIntMin;
    if (value > kIntMax) return kIntMax;
    return static_cast<std::int32_t>(value);
}

// Compared in double, where both int32 bounds are exact, before any conversion that could overflow.
[[nodiscard]] std::int32_t TruncateToInt32(double value) {
    // NaN fails both comparisons and would reach the cast, which is undefined for it, so callers
    // must rule it out first.
    if (value <= static_cast<double>(kIntMin)) return kIntMin;
    if (value >= static_cast<double>(kIntMax)) return kIntMax;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error,
                                          const JsonLimits& limits) {
    // The scan has to run first, so that text over the size or nesting limit never reaches the
    // parser.
    JsonScan scan = ScanJsonText(text, limits);
    if (!scan.error.empty()) {
        error = std::move(scan.error);
        return std::nullopt;
    }
    // From here `text` views the string inside `scan`, so `scan` must outlive the parse. A literal
    // such as 1e400 arrives as the largest double; unreplaced, it would make the parser throw.
    if (scan.rewritten) text = *scan.rewritten;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = std::string("expected a JSON object, found ") + json.type_name();
        return std::nullopt;
    }
    return json;
}

bool ReadScalar(const nlohmann::json& json, std::int32_t& out) {
    // Must precede the integer test, which also holds for unsigned values: 18446744073709551615
    // read as int64 would turn into -1 instead of clamping to 2147483647.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        out = value > static_cast<std::uint64_t>(kIntMax) ? kIntMax
                                                          : static_cast<std::int32_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        out = ClampToInt32(json.get<std::int64_t>());
        return true;
    }
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        if (std::isnan(value)) return false;
        out = TruncateToInt32(value);
        return true;
    }
    return false;
}

bool ReadScalar(const nlohmann::json& json, float& out) {
    if (!json.is_number()) return false;
    const auto value = json.get<double>();
    if (std::isnan(value)) return false;
    // Clamped before the cast, because converting a double outside float's range is undefined.
    if (value > FLT_MAX) {
        out = FLT_MAX;
    } else if (value < -FLT_MAX) {
        out = -FLT_MAX;
    } else {
        out = static_cast<float>(value);
    }
    return true;
}

bool ReadScalar(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool ReadScalar(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

nlohmann::json WriteScalar(std::int32_t value) {
    return value;
}

nlohmann::json WriteScalar(float value) {
    // Null is not a number, so reading it back leaves the field at its default and reports it.
    if (!std::isfinite(value)) return nullptr;
    // Widening 0.1f gives 0.100000001490116…; going through the float's shortest text gives the
    // double 0.1, which the JSON writer prints as "0.1" and which reads back as the same float.
    // Both conversions ignore the locale.
    char text[32];
    // to_chars adds no terminator, so `end` marks where the text stops.
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0.0;
    std::from_chars(text, end, widened);
    return widened;
}

nlohmann::json WriteScalar(const std::string& value) {
    return value;
}

nlohmann::json WriteScalar(bool value) {
    return value;
}

}  // namespace engine::json_detail

namespace engine {

void LogWrongTypes(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    // A long list of bad elements still gives a line that fits a log view.
    constexpr std::size_t kNamed = 8;
    std::string text = "JSON: wrong type for ";
    for (std::size_t i = 0; i < paths.size() && i < kNamed; ++i) {
        if (i > 0) text += ", ";
        text += paths[i];
    }
    // Ten paths give eight names and " and 2 more".
    if (paths.size() > kNamed) text += " and " + std::to_string(paths.size() - kNamed) + " more";
    text += paths.size() == 1 ? "; it keeps its default" : "; they keep their defaults";
    Log::Warning(text);
}

}  // namespace engine

namespace engine::json_detail {

std::string Dump(const nlohmann::json& json) {
    // The replace handler matters: the default one throws on invalid UTF-8. The -1 indent keeps
    // everything on one line.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::json_detail
