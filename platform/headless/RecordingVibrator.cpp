/*
 * Both methods index the ring by the running request count, which alone decides what is kept.
 */
#include "platform/headless/RecordingVibrator.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void RecordingVibrator::Vibrate() {
    const bool fail = failNext_.has_value();
    kept_[count_ % kKept] = {gameTime_.Now(), fail};
    ++count_;
    if (!fail) return;
    const std::string message = std::move(*failNext_);
    failNext_.reset();
    throw std::runtime_error(message);
}

std::vector<RecordingVibrator::Request> RecordingVibrator::Recent() const {
    std::vector<Request> out;
    // After 300 requests n runs from 44 to 299; after 10, from 0 to 9.
    for (std::size_t n = count_ - std::min(count_, kKept); n < count_; ++n)
        out.push_back(kept_[n % kKept]);
    return out;
}

}  // namespace platform
