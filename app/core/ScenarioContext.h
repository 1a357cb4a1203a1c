#pragma once
// What a script's lines act on: the running engine, the device services, the output, the frame
// step, and the line being run (for ok:/FAIL: reports). A feature that needs state of its own
// across lines (a simulated ad network, say) keeps it in State<T>(), made on first use.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "app/core/AppConfig.h"
#include "app/core/ScenarioOutput.h"
#include "app/core/ScriptLine.h"
#include "app/core/ScriptVerbs.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace app {

class ScenarioContext {
  public:
    ScenarioContext(engine::Engine& engine, platform::HeadlessPlatform& platform,
                    ScenarioOutput& output, const AppConfig& config);

    engine::Engine& engine;
    platform::HeadlessPlatform& platform;
    ScenarioOutput& output;
    const AppConfig& config;

    // frames
    static constexpr double kDefaultFrameStep = 1.0 / 60.0;
    [[nodiscard]] double FrameStep() const { return frameStep_; }
    void SetFrameStep(double seconds) { frameStep_ = seconds; }
    // How one frame is made; a windowed run also draws it. Default: the engine's Tick.
    void SetFrameRunner(std::function<void(double step)> runner) { runFrame_ = std::move(runner); }
    // One frame of FrameStep(); false when game time did not move (a zero largest step).
    bool AdvanceFrame();
    // Frames until `done` holds (checked before each); false when `limitSeconds` of game time
    // passed first or time stopped moving.
    bool AdvanceUntil(const std::function<bool()>& done, double limitSeconds);
    [[nodiscard]] double GameTime() const { return engine.GetTime().Now(); }

    // reports for the line being run
    void SetCurrentLine(const ScriptLine& line) { current_ = &line; }
    [[nodiscard]] const ScriptLine& CurrentLine() const { return *current_; }
    void Report(const ExpectResult& result);
    void Fail(std::string_view got) { Report({false, std::string(got)}); }
    [[nodiscard]] int Failures() const { return failures_; }

    template <class T>
    [[nodiscard]] T& State() {
        std::any& slot = state_[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

  private:
    double frameStep_ = kDefaultFrameStep;
    std::function<void(double)> runFrame_;
    const ScriptLine* current_ = nullptr;
    ScriptLine launchLine_;  // reports made before any line runs
    int failures_ = 0;
    std::map<std::type_index, std::any> state_;
};

}  // namespace app
