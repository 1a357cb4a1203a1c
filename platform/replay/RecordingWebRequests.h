#pragma once
// The device's web service with a recording in front: the game gets requests of this service's
// own, completed at the end of a frame's platform events with what the service below answered,
// and each answer goes into the session recording with the frame it reached the game in. A
// replay's PlaybackWebRequests completes them at the same point of the same frame.
#include <memory>
#include <vector>

#include "engine/net/WebRequests.h"
#include "platform/replay/SessionRecorder.h"

namespace platform::replay {

class RecordingWebRequests final : public engine::net::WebRequests {
  public:
    RecordingWebRequests(std::unique_ptr<engine::net::WebRequests> inner,
                         SessionRecorder& recorder);

    [[nodiscard]] engine::net::WebRequestHandle GetText(const std::string& url,
                                                        engine::net::UrlOrigin origin) override;
    [[nodiscard]] engine::net::WebRequestHandle GetPicture(const std::string& url,
                                                           engine::net::UrlOrigin origin) override;
    [[nodiscard]] int InFlight() const override { return static_cast<int>(waiting_.size()); }

    // Once per frame, at the end of its platform events.
    void Deliver();

  private:
    struct Waiting {
        engine::net::WebRequestHandle below;
        std::shared_ptr<engine::net::WebRequest> game;
    };
    engine::net::WebRequestHandle Start(engine::net::WebRequestHandle below,
                                        engine::net::WebRequestKind kind);

    std::unique_ptr<engine::net::WebRequests> inner_;
    SessionRecorder& recorder_;
    std::vector<Waiting> waiting_;  // in the order they were started
};

}  // namespace platform::replay
