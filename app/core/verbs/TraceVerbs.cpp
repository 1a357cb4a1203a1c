// `trace-prefs`: from the launch on, every write the game makes to the preference store is printed
// as it is made, one flushed line each, so that a process watching the game (the crash trials)
// knows what the store was handed and when:
//
//   pref: KEY int 5 | pref: KEY float 0.5 | pref: KEY string "text" | pref: KEY absent
//   pref: * absent                                   (every key deleted)
//
// Strings are JSON strings. It must come before every other line, as it wraps the store before
// the first scene reads it.
#include <memory>

#include "app/core/ScenarioContext.h"
#include "engine/WatchedPreferenceStore.h"

namespace app {
namespace {

Action TracePrefs(const ScriptArgs& args) {
    args.Count(0, 0, "");
    return [](ScenarioContext& c) {
        // Printed after the write, so a line seen means the store has it.
        c.engine.SetPrefs(std::make_unique<engine::WatchedPreferenceStore>(
            c.engine.ReleasePrefs(),
            [&output = c.output](std::string_view key, const std::optional<engine::PrefValue>& v) {
                output.Trace(engine::DescribeWrite(key, v));
            }));
    };
}

const Registration<VerbSpec> kTracePrefs{"trace-prefs", {TracePrefs, /*beforeLaunch=*/true}};

}  // namespace
}  // namespace app
