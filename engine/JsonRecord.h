#pragma once
// Reading JSON documents into plain records by field name, and writing records back as JSON.
//
// Contents: declaring fields (JsonFields, Field) · results (JsonResult) · reading
// (ParseJsonRecord, ReadJsonInto) · writing (ToJsonValue, ToJson) · internals.
//
// A record lists its fields once:
//   template <> struct engine::JsonFields<AdSettings> {
//       static constexpr auto fields = std::make_tuple(
//           engine::Field("frequency", &AdSettings::frequency),
//           engine::Field("items", &AdSettings::items));
//   };
//
// Reading rules:
// - The text is first held to JsonLimits (size, nesting; see JsonScan.h): past them it is an error.
//   A number too large for a double reads as the largest one of its sign.
// - The text must be one JSON object. Anything else (malformed, empty, an array, a number …) is an
//   error and the target is left as it was.
// - Keys match fields by exact name; other keys are ignored; a missing key leaves the field at the
//   value the record's default constructor gives it.
// - A value of the wrong JSON type (null included) leaves its field at that default and names the
//   field in the warnings, as a path like `games[2].gameName`. The rest of the document still
//   reads. ReadJsonInto writes one warning per document to the engine log naming those fields;
//   ParseJsonRecord only reports them.
// - std::int32_t: a JSON integer, clamped to the int32 range; a decimal is truncated toward zero,
//   then clamped (12.9 -> 12, -12.9 -> -12, 1e20 -> 2147483647).
// - float: any JSON number, rounded to the nearest float; beyond the float range it is clamped to
//   the largest finite float of that sign.
// - std::string: a JSON string. bool: true or false (numbers are not booleans).
// - A nested record: a JSON object, read by these same rules.
// - std::vector<T>: a JSON array, replacing the whole vector; each element is read as T from T{},
//   and an element of the wrong type stays T{} (and is reported), so positions are kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonScan.h"

namespace engine {

// ---- declaring fields -------------------------------------------------------------------------

template <class Record>
struct JsonFields;  // specialise with `static constexpr auto fields =
                    // std::make_tuple(Field(...)...)`

template <class Record, class Member>
struct JsonField {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
[[nodiscard]] constexpr JsonField<Record, Member> Field(std::string_view name,
                                                        Member Record::*member) {
    return {name, member};
}

template <class T>
concept JsonRecordType = requires {
    JsonFields<T>::fields;
};

// ---- results ----------------------------------------------------------------------------------

template <class Record>
struct JsonResult {
    std::optional<Record> value;        // empty when the text cannot be read as the record
    std::string error;                  // why, when value is empty
    std::vector<std::string> warnings;  // fields left at their default because of a wrong type

    [[nodiscard]] explicit operator bool() const { return value.has_value(); }
};

// ---- internals --------------------------------------------------------------------------------

namespace json_detail {

// The document's top-level object, or nothing with `error` set.
[[nodiscard]] std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error,
                                                        const JsonLimits& limits);

// Each returns false, leaving `out` alone, when the JSON value has the wrong type.
[[nodiscard]] bool ReadScalar(const nlohmann::json& json, std::int32_t& out);
[[nodiscard]] bool ReadScalar(const nlohmann::json& json, float& out);
[[nodiscard]] bool ReadScalar(const nlohmann::json& json, std::string& out);
[[nodiscard]] bool ReadScalar(const nlohmann::json& json, bool& out);

[[nodiscard]] nlohmann::json WriteScalar(std::int32_t value);
[[nodiscard]] nlohmann::json WriteScalar(float value);  // shortest text that reads back the same
[[nodiscard]] nlohmann::json WriteScalar(const std::string& value);
[[nodiscard]] nlohmann::json WriteScalar(bool value);

[[nodiscard]] std::string Dump(const nlohmann::json& json);

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <class T>
concept JsonScalarType = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, bool>;

[[nodiscard]] inline std::string FieldPath(const std::string& prefix, std::string_view name) {
    return prefix.empty() ? std::string(name) : prefix + "." + std::string(name);
}

template <class T>
void ReadValue(const nlohmann::json& json, T& out, const std::string& path,
               std::vector<std::string>& warnings);

template <JsonRecordType Record>
void ReadFields(const nlohmann::json& object, Record& record, const std::string& prefix,
                std::vector<std::string>& warnings) {
    const auto readField = [&](const auto& field) {
        const auto it = object.find(field.name);
        if (it == object.end()) return;
        ReadValue(*it, record.*(field.member), FieldPath(prefix, field.name), warnings);
    };
    std::apply([&](const auto&... fields) { (readField(fields), ...); },
               JsonFields<Record>::fields);
}

template <class T>
void ReadValue(const nlohmann::json& json, T& out, const std::string& path,
               std::vector<std::string>& warnings) {
    if constexpr (JsonRecordType<T>) {
        if (!json.is_object()) {
            warnings.push_back(path);
            return;
        }
        ReadFields(json, out, path, warnings);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            warnings.push_back(path);
            return;
        }
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            ReadValue(json[i], item, path + "[" + std::to_string(i) + "]", warnings);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        static_assert(JsonScalarType<T>,
                      "JSON record fields are int32, float, std::string, bool, records or vectors");
        if (!ReadScalar(json, out)) warnings.push_back(path);
    }
}

}  // namespace json_detail

// ---- reading ----------------------------------------------------------------------------------

// One log warning naming the fields of a document that had the wrong type (nothing when none had).
void LogWrongTypes(const std::vector<std::string>& paths);

// A plain function of the text, safe to call on any thread (it logs nothing).
template <JsonRecordType Record>
[[nodiscard]] JsonResult<Record> ParseJsonRecord(std::string_view text,
                                                 const JsonLimits& limits = {}) {
    JsonResult<Record> result;
    const std::optional<nlohmann::json> object =
        json_detail::ParseObject(text, result.error, limits);
    if (!object) return result;
    Record record{};
    json_detail::ReadFields(*object, record, std::string(), result.warnings);
    result.value = std::move(record);
    return result;
}

// Replaces `record` with the record the text holds (fields the text does not name get their
// defaults, not the values `record` had). On failure `record` is untouched and false comes back;
// the caller decides whether that is worth a log line.
template <JsonRecordType Record>
[[nodiscard]] bool ReadJsonInto(std::string_view text, Record& record,
                                std::string* errorText = nullptr,
                                std::vector<std::string>* warnings = nullptr) {
    JsonResult<Record> result = ParseJsonRecord<Record>(text);
    LogWrongTypes(result.warnings);
    if (warnings != nullptr) *warnings = std::move(result.warnings);
    if (!result.value) {
        if (errorText != nullptr) *errorText = std::move(result.error);
        return false;
    }
    record = std::move(*result.value);
    return true;
}

// ---- writing ----------------------------------------------------------------------------------

// Keys come out in name order; floats that are not finite come out as null.
template <class T>
[[nodiscard]] nlohmann::json ToJsonValue(const T& value) {
    if constexpr (JsonRecordType<T>) {
        nlohmann::json object = nlohmann::json::object();
        std::apply(
            [&](const auto&... fields) {
                ((object[std::string(fields.name)] = ToJsonValue(value.*(fields.member))), ...);
            },
            JsonFields<T>::fields);
        return object;
    } else if constexpr (json_detail::IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value) array.push_back(ToJsonValue(item));
        return array;
    } else {
        static_assert(json_detail::JsonScalarType<T>,
                      "JSON record fields are int32, float, std::string, bool, records or vectors");
        return json_detail::WriteScalar(value);
    }
}

// Compact JSON text; text that is not valid UTF-8 has its bad bytes replaced with U+FFFD.
template <class T>
[[nodiscard]] std::string ToJson(const T& value) {
    return json_detail::Dump(ToJsonValue(value));
}

}  // namespace engine
