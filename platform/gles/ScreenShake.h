#pragma once
// Vibration on a desktop: each request shakes the view for a moment (and rumbles a gamepad when
// one is there). A vibrator set up before (the recording one of the driver) is kept and still told
// of every request, so whatever counted vibrations goes on counting.
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/services/Vibrator.h"

namespace platform::gles {

class ScreenShake : public engine::Vibrator {
  public:
    using Clock = std::function<double()>;  // seconds, steady
    using Rumble = std::function<void()>;

    ScreenShake(Clock clock, std::unique_ptr<engine::Vibrator> inner = nullptr, Rumble rumble = {});

    void Vibrate() override;
    // The view's offset now, in world units along the camera's right and up; zero when still.
    [[nodiscard]] engine::Vec2 Offset() const;
    [[nodiscard]] int Pulses() const { return pulses_; }

    static constexpr double kDuration = 0.18;
    static constexpr float kAmplitude = 0.09f;

  private:
    Clock clock_;
    std::unique_ptr<engine::Vibrator> inner_;
    Rumble rumble_;
    double startedAt_ = -1;
    int pulses_ = 0;
};

}  // namespace platform::gles
