/*
 * Turns a preference value into one tagged line of text and back. The encoder picks the tag from
 * the type the variant holds and, for strings, from a byte-by-byte check that decides between
 * plain text and hexadecimal. The decoder switches on the same tag and accepts a number or
 * hexadecimal body only if it parses to its last character. The two functions must change
 * together, since stored text outlives the run that wrote it.
 */
#include "platform/web/StoredValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform::web {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Well-formed UTF-8 (shortest forms, no surrogates) without NUL: what a browser string keeps.
bool CarriesAsText(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the count of continuation bytes, which is 1 to 3 here, so entry 0 is just
        // filler. C0 80 decodes to 0, below 0x80, and is refused as an overlong form; ED A0 80
        // gives 0xD800, a surrogate, and is refused too.
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        // Comparing `end` catches a pair that is only half hexadecimal: in "fg" parsing succeeds
        // on 'f' but stops one character early.
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        out.push_back(static_cast<char>(value));
    }
    return out;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "42abc" gives nothing, and neither does an empty body or
    // 3000000000 read as a 32-bit integer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string EncodeStoredValue(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "i:" + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // These three spellings are the ones DecodeStoredValue compares before it tries to parse a
        // number.
        if (std::isnan(*f)) return "f:nan";
        if (std::isinf(*f)) return *f > 0 ? "f:inf" : "f:-inf";
        // The shortest form of a float takes at most 15 characters, as in "-1.17549435e-38", so
        // the buffer cannot run out and the error code is not looked at.
        char text[32];
        const char* end = std::to_chars(text, text + sizeof text, *f).ptr;
        return "f:" + std::string(static_cast<const char*>(text), end);
    }
    const auto& s = std::get<std::string>(value);
    if (CarriesAsText(s)) return "s:" + s;
    std::string hex = "x:";
    // The unsigned type matters: a negative char would shift to a negative index into kHex. Byte
    // 0xFF becomes "ff".
    for (const unsigned char c : s) {
        hex.push_back(kHex[c >> 4]);
        hex.push_back(kHex[c & 0xF]);
    }
    return hex;
}

std::optional<engine::PrefValue> DecodeStoredValue(const std::string& text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    // Only the first colon separates, so "s:a:b" yields "a:b", and "s:" is a valid empty string.
    const std::string_view body = std::string_view(text).substr(2);
    switch (text[0]) {
        case 'i':
            if (auto v = Number<std::int32_t>(body)) return *v;
            return std::nullopt;
        case 'f': {
            if (body == "nan") return std::numeric_limits<float>::quiet_NaN();
            if (body == "inf") return std::numeric_limits<float>::infinity();
            if (body == "-inf") return -std::numeric_limits<float>::infinity();
            if (auto v = Number<float>(body)) return *v;
            return std::nullopt;
        }
        case 's':
            return std::string(body);
        case 'x':
            if (auto v = FromHex(body)) return *v;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace platform::web
