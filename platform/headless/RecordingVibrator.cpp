/*
 * Records a vibration request before an armed failure is thrown, and disarms that failure so it
 * strikes only once.
 */
#include "platform/headless/RecordingVibrator.h"

#include <stdexcept>

namespace platform {

void RecordingVibrator::Vibrate() {
    const bool fail = failNext_.has_value();
    requests_.push_back({gameTime_.Now(), fail});
    if (!fail) return;
    const std::string message = std::move(*failNext_);
    failNext_.reset();
    throw std::runtime_error(message);
}

}  // namespace platform
