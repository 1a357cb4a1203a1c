#pragma once
// The one cap on a response body that both request backends hold, counted as the body arrives: a
// body that would grow past engine::net::WebLimits::maxBodyBytes ends its request as a network
// error with this text.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/net/WebLimits.h"

namespace platform::net {

// True when `more` bytes after the `have` already taken stay within the cap.
[[nodiscard]] inline bool FitsBodyCap(std::size_t have, std::size_t more,
                                      const engine::net::WebLimits& limits) {
    return have <= limits.maxBodyBytes && more <= limits.maxBodyBytes - have;
}

[[nodiscard]] inline std::string TooLargeText(std::string_view url,
                                              const engine::net::WebLimits& limits) {
    return "The body of " + std::string(url) + " is larger than the limit of " +
           std::to_string(limits.maxBodyBytes) + " bytes.";
}

}  // namespace platform::net
