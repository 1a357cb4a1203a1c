#pragma once
// A running engine for the sound and vibration tests: scenes built from lambdas, frames at 60 Hz,
// the debug log captured, and the headless vibration service, which records when each request was
// made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/headless/RecordingVibrator.h"

namespace presentation_test {

class PresentationFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    PresentationFixture() {
        auto vibrator = std::make_unique<platform::RecordingVibrator>(engine.GetTime());
        vibrations = vibrator.get();
        engine.device.vibrator = std::move(vibrator);
        logId_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { log.push_back(m); });
    }
    ~PresentationFixture() override { engine::Log::Unsubscribe(logId_); }

    // Builds `name` from `build` and makes it the active scene at once.
    void Load(const std::string& name, engine::SceneBuilder build) {
        engine.Scenes().Add(name, std::move(build));
        engine.LoadSceneNow(name);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        for (const auto& m : log)
            if (m.text == text) return true;
        return false;
    }

    // Game times of the vibration requests that went through.
    [[nodiscard]] std::vector<double> Pulses() const {
        std::vector<double> times;
        for (const auto& r : vibrations->Recent())
            if (!r.failed) times.push_back(r.gameTime);
        return times;
    }

    engine::Engine engine;
    platform::RecordingVibrator* vibrations = nullptr;
    std::vector<engine::LogMessage> log;

  private:
    int logId_ = 0;
};

}  // namespace presentation_test
