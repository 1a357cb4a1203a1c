#pragma once
// Owning handles for libcurl's easy and multi objects (made only once the library is loaded).
#include <memory>

#include "platform/curl/CurlApi.h"

namespace platform::curl {

struct EasyDeleter {
    void operator()(CURL* h) const noexcept { Curl().easyCleanup(h); }
};
struct MultiDeleter {
    void operator()(CURLM* h) const noexcept { Curl().multiCleanup(h); }
};

using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

}  // namespace platform::curl
