/*
 * Copies plain characters through and folds each escape into one byte, giving up at the first
 * broken one.
 */
#include "platform/net/PercentDecode.h"

namespace platform::net {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> PercentDecoded(std::string_view encoded) {
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        // In "a%4" i is 1 and 1 + 2 reaches the size, 3, so the cut-off escape is refused.
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int high = HexValue(encoded[i + 1]);
        const int low = HexValue(encoded[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For %2F this is 2 * 16 + 15 = 47, a slash.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace platform::net
