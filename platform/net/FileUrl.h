#pragma once
// Local-file addresses in a configuration file may be written relative to that file
// ("file:documents/ad-settings.json"), so the bundled configuration and its sample documents can
// move together. This turns such an address into an absolute file:// URL.
#include <filesystem>
#include <string>

namespace platform::net {

// `value` with a relative "file:" path made absolute against `baseDir` and percent-encoded;
// any other value comes back unchanged.
[[nodiscard]] std::string ResolveFileUrl(const std::string& value,
                                         const std::filesystem::path& baseDir);

}  // namespace platform::net
