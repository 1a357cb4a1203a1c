#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace platform::net {
namespace {

// The scheme before ":", lower-cased; empty when the text has none.
std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    const bool wellFormed = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    if (!wellFormed) return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// The address as a log line shows it: at most 200 characters, control characters as '?'.
std::string Shown(std::string_view url) {
    std::string shown(url.substr(0, 200));
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return std::iscntrl(c); }, '?');
    return "\"" + shown + "\"";
}

}  // namespace

std::optional<std::string> RefusalOf(std::string_view url, engine::net::UrlOrigin origin) {
    // libcurl takes a C string: everything after a NUL would be cut off unseen, so the address
    // fetched would not be the one that was checked.
    if (url.find('\0') != std::string_view::npos)
        return "Refused the address " + Shown(url) + ": it holds a NUL character.";
    const std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https") return std::nullopt;
    if (scheme == "file" && origin == engine::net::UrlOrigin::Configuration) return std::nullopt;
    const std::string shown = Shown(url);
    if (scheme.empty()) return "Refused the address " + shown + ": it names no scheme.";
    if (scheme == "file")
        return "Refused the address " + shown +
               ": local files are only read from addresses in the app's configuration.";
    return "Refused the address " + shown + ": only http and https addresses are fetched.";
}

const char* ProtocolsFor(engine::net::UrlOrigin origin) {
    return origin == engine::net::UrlOrigin::Configuration ? "http,https,file" : "http,https";
}

}  // namespace platform::net
