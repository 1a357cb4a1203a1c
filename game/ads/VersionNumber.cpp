/*
 * Reads a version name by splitting it into sign, whole digits and fraction digits, then
 * rebuilding it with a plain dot for from_chars. The device's separator therefore matters only
 * while splitting, and the conversion itself does not depend on locale.
 */
#include "game/ads/VersionNumber.h"

#include <cctype>
#include <charconv>
#include <string>

namespace CoustomAdsScriptsByKX {
namespace {

bool IsSpace(char c) {
    // The cast is needed because std::isspace is undefined for negative char values, which
    // non-ASCII bytes can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The digits at the front of `s`, taken off it.
std::string TakeDigits(std::string_view& s) {
    // Stops at the first non-digit and leaves it in the caller's view; the result may be empty.
    std::string digits;
    while (!s.empty() && IsDigit(s.front())) {
        digits.push_back(s.front());
        s.remove_prefix(1);
    }
    return digits;
}

}  // namespace

std::optional<float> ReadVersionNumber(std::string_view version,
                                       const engine::NumberFormat& format) {
    std::string_view rest = Trimmed(version);
    std::string number;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        if (rest.front() == '-') number.push_back('-');  // from_chars takes no '+'
        rest.remove_prefix(1);
    }
    const std::string whole = TakeDigits(rest);
    std::string fraction;
    const std::string_view separator = format.decimalSeparator;
    const bool hasSeparator = !separator.empty() && rest.starts_with(separator);
    if (hasSeparator) {
        rest.remove_prefix(separator.size());
        fraction = TakeDigits(rest);
    }
    // Leftover text rejects the whole name: with a dot separator, "1.4.2" leaves ".2" here. A lone
    // sign or separator fails for lack of digits.
    if (!rest.empty() || (whole.empty() && fraction.empty())) return std::nullopt;
    // A missing side becomes 0, so "-.5" is rebuilt as "-0.5" and "2." as "2.0".
    number += (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for a float compares equal to no document's version.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace CoustomAdsScriptsByKX
