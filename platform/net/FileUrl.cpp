/*
 * Joins a relative file: path to a base directory, tidies the result and escapes it byte by byte.
 */
#include "platform/net/FileUrl.h"

#include <cctype>

namespace platform::net {
namespace {

constexpr std::string_view kScheme = "file:";

bool KeptAsIs(unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
}

std::string PercentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative values and a negative byte would
    // index outside kHex.
    for (unsigned char c : path) {
        if (KeptAsIs(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

}  // namespace

std::string ResolveFileUrl(const std::string& value, const std::filesystem::path& baseDir) {
    if (!value.starts_with(kScheme)) return value;
    const std::string rest = value.substr(kScheme.size());
    if (rest.empty() || rest.front() == '/') return value;  // already absolute (or file://)
    const auto absolute = std::filesystem::absolute(baseDir / rest).lexically_normal();
    return "file://" + PercentEncoded(absolute.generic_string());
}

}  // namespace platform::net
