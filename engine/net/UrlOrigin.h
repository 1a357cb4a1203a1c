#pragma once
// Where an address came from decides what it may point at. Addresses written in the app's own
// configuration are trusted with local files (the bundled sample documents are file: URLs);
// addresses read out of downloaded documents (a picture link in a house-ad list) are not, and may
// only name http or https resources.
#include <cstdint>

namespace engine::net {

enum class UrlOrigin : std::uint8_t {
    Document,       // http and https only
    Configuration,  // http, https and file
};

}  // namespace engine::net
