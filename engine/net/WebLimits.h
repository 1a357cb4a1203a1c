#pragma once
// The bounds every web request is held to, so that a slow, hostile or broken server costs a
// bounded amount of time and memory.
#include <cstddef>

namespace engine::net {

struct WebLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;  // the whole transfer, redirects included
    long maxRedirects = 5;
    // How long a name is looked up before the web library is loaded to take the request over.
    long nameLookupGraceMs = 250;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;  // counted as the body arrives
    // Width and height, checked before decoding. A house-ad panel on a phone is under 1 000 pixels
    // across: a picture with a larger side is refused, which keeps a decode under ~13 MB (4 MB of
    // pixels, the decoder's buffer and the copy handed over) however small the file claiming it.
    int maxPictureSide = 1024;
    long pictureDecodeTimeoutMs = 5'000;  // a decode still running then fails its request
};

}  // namespace engine::net
