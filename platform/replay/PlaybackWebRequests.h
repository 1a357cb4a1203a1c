#pragma once
// The web service of a replay: no network at all. A request waits until the recording answers
// one for the same address and kind (the oldest such request first), at the frame and the point
// of the frame where the recorded game got its answer.
#include <memory>
#include <vector>

#include "engine/net/WebRequests.h"
#include "platform/replay/ReplayFrames.h"

namespace platform::replay {

class PlaybackWebRequests final : public engine::net::WebRequests {
  public:
    [[nodiscard]] engine::net::WebRequestHandle GetText(const std::string& url,
                                                        engine::net::UrlOrigin origin) override;
    [[nodiscard]] engine::net::WebRequestHandle GetPicture(const std::string& url,
                                                           engine::net::UrlOrigin origin) override;
    [[nodiscard]] int InFlight() const override { return static_cast<int>(waiting_.size()); }

    // False when the game has no request the answer could be for.
    bool Answer(const WebAnswer& answer);

  private:
    std::vector<std::shared_ptr<engine::net::WebRequest>> waiting_;
};

}  // namespace platform::replay
