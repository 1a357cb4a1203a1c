#pragma once
// One GET on an easy handle, set up by the security rules every request follows: verified TLS,
// the origin's protocol list, http/https-only redirects with a cap, connect and total timeouts,
// and a body cap counted as the bytes arrive (a chunked body has no length to refuse up front).
#include <string>

#include "engine/net/WebLimits.h"
#include "platform/curl/CurlHandles.h"
#include "platform/curl/WebJob.h"

namespace platform::curl {

class CurlTransfer {
  public:
    // Throws std::runtime_error when libcurl cannot make a handle.
    CurlTransfer(WebJob job, const engine::net::WebLimits& limits);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] CURL* Handle() const { return easy_.get(); }
    // The result once libcurl reports the transfer done with `code`; a picture's body is left in
    // it for decoding elsewhere.
    [[nodiscard]] WebOutcome Finish(CURLcode code);

  private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    [[nodiscard]] std::string ErrorText(CURLcode code) const;

    WebJob job_;
    engine::net::WebLimits limits_;
    EasyHandle easy_;
    std::string body_;
    std::string statusLine_;  // of the last response, for the error text of an error status
    bool overflowed_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform::curl
