/*
 * Plays the script and then the extra frames in one session, and turns the outcome into an exit
 * status.
 */
#include "app/core/HeadlessRun.h"

#include "app/core/AppSession.h"
#include "app/core/ScriptFile.h"

namespace app {

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<ScenarioScript> script = ReadScriptFile(options.script, err);
    if (!script) return 2;
    // Failures of set-up or of the extra frames end here; exceptions inside script lines are
    // caught by RunSteps and counted.
    try {
        AppSession session(options, out);
        session.Launch(*script);
        script->Run(session.Context());
        for (std::int64_t i = 0; i < options.frames.value_or(0); ++i)
            session.Context().AdvanceFrame();
        return session.Context().Failures() > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace app
