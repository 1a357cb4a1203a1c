#pragma once
// The web service on libcurl. Requests run on the transfer thread; their results wait in a
// locked mailbox until step (a) of the next frame, where a delivery event posted to the engine
// completes them on the main thread. The delivery event is posted only while requests are in
// flight, so an idle app pays nothing per frame. Destroying the service joins the transfer thread
// (dropping the transfers still running); the requests it leaves never complete.
//
// libcurl and the transfer thread start with the first request that reaches the network, so a run
// that never asks for anything (a headless level, most of the tests) sets up neither.
//
// Pictures are decoded neither on the transfer thread nor on the frame loop but each on a thread of
// its own with a deadline (PictureDecodes), so a hostile picture costs its own request only.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/WebLimits.h"
#include "engine/net/WebRequests.h"
#include "platform/curl/CurlWorker.h"
#include "platform/curl/PictureDecodes.h"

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
    // Shared with the posted delivery events, which hold it weakly.
    struct State {
        std::mutex mutex;
        std::vector<WebOutcome> finished;  // from the transfer thread
        // main thread only
        std::map<std::uint64_t, std::shared_ptr<engine::net::WebRequest>> inFlight;
        bool deliveryPosted = false;
        std::unique_ptr<PictureDecodes> decodes;  // its sink holds the state weakly
    };

    static std::shared_ptr<State> MakeState(const engine::net::WebLimits& limits,
                                            PictureDecoder decoder);
    engine::net::WebRequestHandle Start(const std::string& url, engine::net::WebRequestKind kind,
                                        engine::net::UrlOrigin origin);
    void Submit(WebJob job);
    void PostDelivery();
    static void Schedule(engine::Engine& engine, const std::weak_ptr<State>& weak);
    static void Deliver(engine::Engine& engine, const std::weak_ptr<State>& weak);

    engine::Engine& engine_;
    engine::net::WebLimits limits_;
    std::shared_ptr<State> state_;
    std::uint64_t nextId_ = 1;
    std::unique_ptr<CurlWorker> worker_;  // last: joined before the state goes; made on demand
};

}  // namespace platform::curl
