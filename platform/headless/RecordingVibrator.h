#pragma once
// Vibration on a device without a motor: every request is recorded with the game time it came at,
// and a test can make the next request fail.
#include <optional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/services/Vibrator.h"

namespace platform {

class RecordingVibrator final : public engine::Vibrator {
  public:
    struct Request {
        double gameTime;
        bool failed;
    };

    explicit RecordingVibrator(const engine::Time& gameTime) : gameTime_(gameTime) {}

    // Throws the armed failure, if any; the request is recorded either way.
    void Vibrate() override;

    void FailNext(std::string message) { failNext_ = std::move(message); }
    [[nodiscard]] const std::vector<Request>& Requests() const { return requests_; }

  private:
    const engine::Time& gameTime_;
    std::vector<Request> requests_;
    std::optional<std::string> failNext_;
};

}  // namespace platform
