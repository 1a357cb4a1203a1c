#include "engine/JsonScan.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kLargestDouble = "1.7976931348623157e308";
// Digits before the decimal point from which a number may no longer fit a double (DBL_MAX has
// 309); such a number is beyond every int32 and float field, so writing it as the largest double
// changes no field's value.
constexpr std::int64_t kTooManyDigits = 309;
constexpr std::int64_t kExponentCap = 1'000'000'000;

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] bool IsNumberByte(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number of digits before the decimal point of the number `token` spells, counting from its
// first significant digit (negative for 0.00x, and nothing for zero or text that is no number:
// the parser judges those).
[[nodiscard]] std::optional<std::int64_t> IntegerDigits(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && token[i] == '-') ++i;
    std::int64_t digits = 0;
    bool significant = false;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
        if (token[i] != '0') significant = true;
        if (significant) ++digits;
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && IsDigit(token[i]); ++i) {
            if (significant) continue;
            if (token[i] != '0') {
                significant = true;
            } else {
                --digits;
            }
        }
    }
    if (!significant) return std::nullopt;
    std::int64_t exponent = 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
        for (; i < token.size() && IsDigit(token[i]); ++i)
            if (exponent < kExponentCap) exponent = exponent * 10 + (token[i] - '0');
        if (negative) exponent = -exponent;
    }
    if (i != token.size()) return std::nullopt;
    return digits + exponent;
}

}  // namespace

std::string JsonSizeProblem(std::size_t bytes, const JsonLimits& limits) {
    if (bytes <= limits.maxBytes) return {};
    return "the document is " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(limits.maxBytes) + " a document may have";
}

JsonScan ScanJsonText(std::string_view text, const JsonLimits& limits) {
    JsonScan scan;
    scan.error = JsonSizeProblem(text.size(), limits);
    if (!scan.error.empty()) return scan;
    int depth = 0;
    std::size_t copiedUpTo = 0;  // how much of `text` the rewritten text holds
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string; an escape hides the byte after it.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth) {
                scan.error =
                    "the document nests deeper than " + std::to_string(limits.maxDepth) + " levels";
                scan.rewritten.reset();
                return scan;
            }
        } else if (c == '}' || c == ']') {
            if (depth > 0) --depth;
        } else if (c == '-' || IsDigit(c)) {
            std::size_t end = i;
            while (end < text.size() && IsNumberByte(text[end])) ++end;
            const std::string_view token = text.substr(i, end - i);
            const std::optional<std::int64_t> digits = IntegerDigits(token);
            if (digits && *digits >= kTooManyDigits) {
                if (!scan.rewritten) scan.rewritten.emplace();
                scan.rewritten->append(text.substr(copiedUpTo, i - copiedUpTo));
                if (token.front() == '-') scan.rewritten->push_back('-');
                scan.rewritten->append(kLargestDouble);
                copiedUpTo = end;
            }
            i = end - 1;
        }
    }
    if (scan.rewritten) scan.rewritten->append(text.substr(copiedUpTo));
    return scan;
}

}  // namespace engine
