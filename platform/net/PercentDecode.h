#pragma once
// The %XX escapes of an address's path, decoded: the one reading shared by every part that turns
// a file:// address into the file it names.
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// `encoded` with its %XX escapes decoded, or nothing for a broken escape.
[[nodiscard]] std::optional<std::string> PercentDecoded(std::string_view encoded);

}  // namespace platform::net
