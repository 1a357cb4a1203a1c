#pragma once
// The bounds every web request is held to, so that a slow, hostile or broken server costs a
// bounded amount of time and memory.
#include <cstddef>

namespace engine::net {

struct WebLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;  // the whole transfer, redirects included
    long maxRedirects = 5;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;  // counted as the body arrives
    int maxPictureSide = 4096;                   // width and height, checked before decoding
    long pictureDecodeTimeoutMs = 5'000;         // a decode still running then fails its request
};

}  // namespace engine::net
