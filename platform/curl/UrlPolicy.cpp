/*
 * Decides which addresses may be fetched, from their scheme and from where the address came: http
 * and https for any origin, file only for the app's configuration.
 */
#include "platform/curl/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace platform::curl {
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

}  // namespace

std::optional<std::string> RefusalOf(std::string_view url, engine::net::UrlOrigin origin) {
    const std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https") return std::nullopt;
    if (scheme == "file" && origin == engine::net::UrlOrigin::Configuration) return std::nullopt;
    // Quotes at most 200 characters, so a huge address cannot flood the message.
    const std::string shown = "\"" + std::string(url.substr(0, 200)) + "\"";
    if (scheme.empty()) return "Refused the address " + shown + ": it names no scheme.";
    if (scheme == "file")
        return "Refused the address " + shown +
               ": local files are only read from addresses in the app's configuration.";
    return "Refused the address " + shown + ": only http and https addresses are fetched.";
}

// Must allow the same schemes per origin as RefusalOf.
const char* ProtocolsFor(engine::net::UrlOrigin origin) {
    return origin == engine::net::UrlOrigin::Configuration ? "http,https,file" : "http,https";
}

}  // namespace platform::curl
