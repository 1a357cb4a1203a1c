#pragma once
// Vibration on a device without a motor: every request is counted, the latest ones are kept with
// the game time each came at, and a test can make the next request fail. The kept ones live in a
// ring of fixed size, so that a long session's vibrations allocate nothing.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/services/Vibrator.h"

namespace platform {

class RecordingVibrator final : public engine::Vibrator {
  public:
    struct Request {
        double gameTime = 0;
        bool failed = false;
    };
    static constexpr std::size_t kKept = 256;

    explicit RecordingVibrator(const engine::Time& gameTime) : gameTime_(gameTime) {}

    // Throws the armed failure, if any; the request is recorded either way.
    void Vibrate() override;

    void FailNext(std::string message) { failNext_ = std::move(message); }
    // Requests made so far, failed ones included.
    [[nodiscard]] std::size_t Count() const { return count_; }
    // The latest kKept requests (every one, in a test), oldest first.
    [[nodiscard]] std::vector<Request> Recent() const;

  private:
    const engine::Time& gameTime_;
    std::array<Request, kKept> kept_{};  // request n at n % kKept
    std::size_t count_ = 0;
    std::optional<std::string> failNext_;
};

}  // namespace platform
