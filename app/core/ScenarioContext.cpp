/*
 * Advances game time frame by frame for script lines, and reports their results while counting
 * failures.
 */
#include "app/core/ScenarioContext.h"

namespace app {

ScenarioContext::ScenarioContext(engine::Engine& e, platform::HeadlessPlatform& p,
                                 ScenarioOutput& o, const AppConfig& c)
    : engine(e), platform(p), output(o), config(c), runFrame_([&e](double step) { e.Tick(step); }) {
    launchLine_.text = "(launch)";
    current_ = &launchLine_;
}

bool ScenarioContext::AdvanceFrame() {
    const double before = GameTime();
    runFrame_(frameStep_);
    return GameTime() > before;
}

bool ScenarioContext::AdvanceUntil(const std::function<bool()>& done, double limitSeconds) {
    const double deadline = GameTime() + limitSeconds;
    // The condition is tested before the deadline, so one met exactly at the limit succeeds.
    while (!done()) {
        if (engine.GetTime().Reached(deadline)) return false;
        // Stalled time would never reach the deadline, so the loop ends here, after a last look at
        // the condition.
        if (!AdvanceFrame()) return done();
    }
    return true;
}

void ScenarioContext::Report(const ExpectResult& result) {
    if (result.held) {
        output.Ok(*current_);
        return;
    }
    ++failures_;
    output.Fail(*current_, result.got);
}

}  // namespace app
