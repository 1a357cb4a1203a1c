#pragma once
// The device services of a run without a window: a movable local clock, a vibrator and a URL
// opener that record what the game asked of them. Installing them hands them to the engine's
// Device, which owns them; this object keeps typed access for the driver's verbs.
#include "engine/Engine.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/headless/RecordingVibrator.h"

namespace platform {

class HeadlessPlatform {
  public:
    // Replaces the engine's clock, vibrator and URL opener; the engine must outlive this object.
    explicit HeadlessPlatform(engine::Engine& engine);

    [[nodiscard]] HeadlessClock& Clock() const { return clock_; }
    [[nodiscard]] RecordingVibrator& Vibrator() const { return vibrator_; }
    [[nodiscard]] RecordingUrlOpener& Urls() const { return urls_; }

  private:
    HeadlessClock& clock_;
    RecordingVibrator& vibrator_;
    RecordingUrlOpener& urls_;
};

}  // namespace platform
