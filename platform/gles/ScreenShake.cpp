#include "platform/gles/ScreenShake.h"

#include <cmath>

namespace platform::gles {

ScreenShake::ScreenShake(Clock clock, std::unique_ptr<engine::Vibrator> inner, Rumble rumble)
    : clock_(std::move(clock)), inner_(std::move(inner)), rumble_(std::move(rumble)) {}

void ScreenShake::Vibrate() {
    ++pulses_;
    startedAt_ = clock_();
    if (rumble_) rumble_();
    // The inner vibrator may fail by throwing: the request has been shown, the error goes on.
    if (inner_) inner_->Vibrate();
}

engine::Vec2 ScreenShake::Offset() const {
    if (startedAt_ < 0) return {};
    const double t = clock_() - startedAt_;
    if (t < 0 || t >= kDuration) return {};
    const auto fade = static_cast<float>(1 - t / kDuration);
    const auto phase = static_cast<float>(t * 2 * 3.14159265358979 * 28);
    return {kAmplitude * fade * std::sin(phase), kAmplitude * 0.6f * fade * std::cos(phase * 1.3f)};
}

}  // namespace platform::gles
