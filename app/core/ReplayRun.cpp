/*
 * Takes one replay from its inputs to an exit status; the script is parsed before the recording is
 * opened, so a bad script ends the run before any session exists.
 */
#include "app/core/ReplayRun.h"

#include "app/core/ReplayPlayer.h"
#include "app/core/ScriptFile.h"
#include "platform/replay/ReplayError.h"

namespace app {

int RunReplay(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<ScenarioScript> script = ReadScriptFile(options.script, err);
    if (!script) return 2;
    try {
        ReplayPlayer player(ReadReplayFile(*options.replay), options, out);
        player.Launch(*script);
        engine::Engine& engine = player.Session().Engine();
        while (player.PlayFrame([&engine](double step) { engine.Tick(step); })) {
        }
        player.CheckFinalState();
        out << player.Summary() << std::endl;
        // Runs even after a divergence, so dump and expect lines still report on the state
        // reached; the status is then 1 whatever they find.
        script->Run(player.Session().Context());
        if (player.Divergence()) return 1;
        return player.Session().Context().Failures() > 0 ? 1 : 0;
    } catch (const platform::replay::ReplayError& e) {
        err << "tressrun: cannot replay " << options.replay->string() << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace app
