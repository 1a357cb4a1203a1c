#pragma once
// The web service of the browser build, on emscripten_fetch (the browser's own fetch), held to the
// same rules as the desktop's libcurl service: the same refused addresses (UrlPolicy), the same
// body-size and picture caps, the same timeout, the same failure texts where the browser tells
// enough to write them. Configuration files (file: addresses) are read from the page's bundled
// files. Results arrive between frames and complete on the frame loop, at step (a) of the next
// frame, through the same bookkeeping as the desktop's (net::RequestDeliveries).
//
// The browser follows redirects itself (up to its own limit, https and http only) and keeps the
// status line to itself: an error status reads "HTTP/1.1 404 Not Found (url)" from the status
// and its text.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/WebLimits.h"
#include "engine/net/WebRequests.h"
#include "engine/net/WebResult.h"

namespace platform::web {

class FetchWebRequests : public engine::net::WebRequests {
  public:
    explicit FetchWebRequests(engine::Engine& engine, engine::net::WebLimits limits = {});
    ~FetchWebRequests() override;
    FetchWebRequests(const FetchWebRequests&) = delete;
    FetchWebRequests& operator=(const FetchWebRequests&) = delete;

    [[nodiscard]] engine::net::WebRequestHandle GetText(const std::string& url,
                                                        engine::net::UrlOrigin origin) override;
    [[nodiscard]] engine::net::WebRequestHandle GetPicture(const std::string& url,
                                                           engine::net::UrlOrigin origin) override;
    [[nodiscard]] int InFlight() const override;

    // Shared with the browser's callbacks, which hold it weakly.
    struct State;

  private:
    engine::net::WebRequestHandle Start(const std::string& url, engine::net::WebRequestKind kind,
                                        engine::net::UrlOrigin origin);

    std::shared_ptr<State> state_;
};

}  // namespace platform::web
