// Verbs that move time: scene, frames, seconds, until-scene, dt.
#include <fmt/format.h>

#include <limits>

#include "app/core/ScenarioContext.h"

namespace app {
namespace {

constexpr double kLongest = 365.0 * 24 * 3600;  // more than any script needs; keeps loops finite

// `scene NAME`: as a screen's button would, then the frame that performs the load.
Action Scene(const ScriptArgs& args) {
    args.Count(1, 1, "NAME");
    return [name = args.Word(0)](ScenarioContext& c) {
        c.engine.LoadScene(name);
        c.AdvanceFrame();
    };
}

// Zero is accepted and advances nothing. The count is fixed, so how much game time passes depends
// on the frame step.
Action Frames(const ScriptArgs& args) {
    args.Count(1, 1, "N");
    const std::int64_t n = args.Integer(0, 0, std::numeric_limits<std::int32_t>::max());
    return [n](ScenarioContext& c) {
        for (std::int64_t i = 0; i < n; ++i) c.AdvanceFrame();
    };
}

Action Seconds(const ScriptArgs& args) {
    args.Count(1, 1, "S");
    const double seconds = args.Decimal(0, 0, kLongest);
    return [seconds](ScenarioContext& c) {
        // Worked out when the line runs, because game time is not known while parsing. At 12 s,
        // `seconds 3` waits for 15 s.
        const double target = c.GameTime() + seconds;
        // The same number serves as the limit of the wait, so game time that does not get there
        // ends in a failure, not an endless loop.
        if (!c.AdvanceUntil([&] { return c.engine.GetTime().Reached(target); }, seconds))
            c.Fail(fmt::format("game time stopped at {} s", c.GameTime()));
    };
}

// Without S the limit is 60 seconds. On failure the message names the scene that is active
// instead, which shows where the game got stuck.
Action UntilScene(const ScriptArgs& args) {
    args.Count(1, 2, "NAME [S]");
    const double limit = args.Has(1) ? args.Decimal(1, 0, kLongest) : 60.0;
    return [name = args.Word(0), limit](ScenarioContext& c) {
        if (!c.AdvanceUntil([&] { return c.engine.ActiveSceneName() == name; }, limit))
            c.Fail(fmt::format("scene \"{}\" after {} s", c.engine.ActiveSceneName(), limit));
    };
}

Action FrameStep(const ScriptArgs& args) {
    args.Count(1, 1, "S");
    const double step = args.Decimal(0, 0, 10);
    // The range above lets 0 through, so it is refused here; 0.02 passes, and 10 is the largest
    // step.
    if (step <= 0) args.Fail("the frame step must be more than 0");
    return [step](ScenarioContext& c) { c.SetFrameStep(step); };
}

const Registration<VerbSpec> kScene{"scene", {Scene}};
const Registration<VerbSpec> kFrames{"frames", {Frames}};
const Registration<VerbSpec> kSeconds{"seconds", {Seconds}};
const Registration<VerbSpec> kUntilScene{"until-scene", {UntilScene}};
const Registration<VerbSpec> kDt{"dt", {FrameStep}};

}  // namespace
}  // namespace app
