#include "app/core/PrintableText.h"

#include <fmt/format.h>

#include <cstdint>

namespace app {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (shortest form, no
// surrogates, at most U+10FFFF), or 0; `codePoint` is set to what it encodes.
std::size_t Utf8Sequence(std::string_view text, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t smallest = 0;
    // C0 and C1 could start only overlong forms, and F5 and above would pass U+10FFFF, so none of
    // them is a lead byte here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    // The lead ranges still let some bad values through: E0 80 80 gives 0, below 0x800, and ED A0
    // 80 gives the surrogate 0xD800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\0':
                out += "\\0";
                ++i;
                continue;
            default:
                break;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = c >= 0x80 ? Utf8Sequence(text.substr(i), codePoint) : 0;
        if (length == 0) {
            // Only one byte is consumed, so a broken sequence cannot swallow a good character
            // after it: the bytes E2 41 come out as \xe2A.
            out += fmt::format("\\x{:02x}", c);  // C0 controls, DEL, bytes that are not UTF-8
            ++i;
        } else if (codePoint <= 0x9F) {
            out += fmt::format("\\u{:04x}", codePoint);  // C1 controls (CSI among them)
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace app
