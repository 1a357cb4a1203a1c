#pragma once
// The device's web service: GET requests for text or for a picture, run off the frame loop and
// completed on it (step (a) of a frame). Starting a request never waits; several may be in flight
// at once. The caller says where the address came from (see UrlOrigin).
//
// A picture request decodes the body to RGBA off the frame loop; a body that is not a picture, or
// a picture larger than the service's limits, completes as a network error with a readable text.
#include <string>

#include "engine/net/UrlOrigin.h"
#include "engine/net/WebRequest.h"

namespace engine::net {

class WebRequests {
  public:
    virtual ~WebRequests() = default;

    [[nodiscard]] virtual WebRequestHandle GetText(const std::string& url, UrlOrigin origin) = 0;
    [[nodiscard]] virtual WebRequestHandle GetPicture(const std::string& url, UrlOrigin origin) = 0;
    // Requests started and not yet completed.
    [[nodiscard]] virtual int InFlight() const = 0;
};

}  // namespace engine::net
