#pragma once
// Which addresses may be fetched at all, by where they came from: documents may name http and
// https resources only; the app's configuration may also name local files. Checked before a
// transfer is made, and enforced again by libcurl's protocol list (redirects are http/https only
// whatever the origin).
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/UrlOrigin.h"

namespace platform::net {

// Why `url` is refused, or nothing when it may be fetched.
[[nodiscard]] std::optional<std::string> RefusalOf(std::string_view url,
                                                   engine::net::UrlOrigin origin);

// libcurl's protocol list for requests from `origin`.
[[nodiscard]] const char* ProtocolsFor(engine::net::UrlOrigin origin);

}  // namespace platform::net
