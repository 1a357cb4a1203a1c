#pragma once
// The web service on libcurl. Requests run on the transfer thread; their results are delivered on
// the frame loop as the browser's are (net::RequestDeliveries). Destroying the service joins the
// transfer thread (dropping the transfers still running); the requests it leaves never complete.
//
// The transfer thread starts with the first request that is not refused outright, so a run that
// never asks for anything (most of the tests) has none; libcurl is loaded only for a request that
// needs it (CurlWorker.h), so a run whose requests are local files or cannot leave the machine
// never loads it.
//
// Pictures are decoded neither on the transfer thread nor on the frame loop but each on a thread of
// its own with a deadline (PictureDecodes), so a hostile picture costs its own request only.
#include <memory>

#include "engine/Engine.h"
#include "engine/net/WebLimits.h"
#include "engine/net/WebRequests.h"
#include "platform/curl/CurlWorker.h"
#include "platform/curl/PictureDecodes.h"
#include "platform/net/RequestDeliveries.h"

namespace platform::curl {

class CurlWebRequests : public engine::net::WebRequests {
  public:
    // The engine must outlive the service (it owns it, on its Device).
    explicit CurlWebRequests(engine::Engine& engine, engine::net::WebLimits limits = {},
                             PictureDecoder decoder = net::DecodePicture);

    [[nodiscard]] engine::net::WebRequestHandle GetText(const std::string& url,
                                                        engine::net::UrlOrigin origin) override;
    [[nodiscard]] engine::net::WebRequestHandle GetPicture(const std::string& url,
                                                           engine::net::UrlOrigin origin) override;
    [[nodiscard]] int InFlight() const override;

  private:
    engine::net::WebRequestHandle Start(const std::string& url, engine::net::WebRequestKind kind,
                                        engine::net::UrlOrigin origin);
    void Submit();

    engine::net::WebLimits limits_;
    std::shared_ptr<PictureDecodes> decodes_;  // its sink holds the deliveries weakly
    net::RequestDeliveries deliveries_;        // expires overdue decodes at each delivery
    WebJob job_;  // the job being handed over, its address's storage kept for the next one
    std::unique_ptr<CurlWorker> worker_;  // last: joined before the rest goes; made on demand
};

}  // namespace platform::curl
