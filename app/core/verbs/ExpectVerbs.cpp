// `expect KIND ...`, whose kinds come from the expectation registry, and the kinds about the scene,
// the texts on screen and the debug log.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/core/ScenarioContext.h"
#include "app/core/verbs/UiQueries.h"

namespace app {
namespace {

// Resolves the kind while parsing and hands the rest of the line to that kind's own parser. There
// is no upper limit on words here because each kind checks its own count.
Action Expect(const ScriptArgs& args) {
    args.Count(1, SIZE_MAX, "KIND ...");
    const std::string& kind = args.Word(0);
    const ExpectSpec* entry = Expectations::Instance().Find(kind);
    // Thrown before any line runs, so a misspelled kind cannot leave a script half done.
    if (!entry) throw ScriptError(fmt::format("unknown verb \"expect {}\"", kind));
    // Word 0 is the verb and word 1 the kind, so the kind's arguments start at 2. In `expect scene
    // Home`, the scene parser sees "Home" as its word 0.
    Check check = entry->parse(ScriptArgs(args.Line(), 2, "expect " + kind));
    return [check = std::move(check)](ScenarioContext& c) { c.Report(check(c)); };
}

// The name is captured while parsing, but the active scene is read each time the check runs.
Check Scene(const ScriptArgs& args) {
    args.Count(1, 1, "NAME");
    return [name = args.Word(0)](ScenarioContext& c) {
        const std::string& active = c.engine.ActiveSceneName();
        return ExpectResult{active == name, fmt::format("scene \"{}\"", active)};
    };
}

using TextMatch = bool (*)(const std::string& shown, const std::string& wanted);
bool Exactly(const std::string& shown, const std::string& wanted) {
    return shown == wanted;
}
bool StartsWith(const std::string& shown, const std::string& wanted) {
    return shown.starts_with(wanted);
}

// shown, not-shown, shown-prefix: the FAIL line lists every text on screen.
template <TextMatch Match, bool Wanted>
Check Shown(const ScriptArgs& args) {
    // Wanted turns the search round: with false, the check holds when no text on screen matches.
    // An empty screen therefore satisfies not-shown and fails shown and shown-prefix.
    args.Count(1, 1, "\"TEXT\"");
    return [text = args.Word(0)](ScenarioContext& c) {
        const auto texts = ShownTexts(c.engine);
        const bool found = std::any_of(texts.begin(), texts.end(),
                                       [&](const std::string& t) { return Match(t, text); });
        // Dumped as a JSON array so that each text is quoted and its line breaks are escaped.
        // Without the replace handler, a text that is not valid UTF-8 would make dump throw.
        const nlohmann::json list = texts;
        return ExpectResult{
            found == Wanted,
            "texts " + list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    };
}

// Looks for one matching line anywhere in the log the output holds, not just the newest. The
// message is built even when a line was found, and its "none of" wording suits only a check that
// failed.
template <TextMatch Match>
Check Logged(const ScriptArgs& args) {
    args.Count(1, 1, "\"TEXT\"");
    return [text = args.Word(0)](ScenarioContext& c) {
        const bool found =
            c.output.AnyLogLine([&](const std::string& line) { return Match(line, text); });
        return ExpectResult{found, fmt::format("none of {} log lines (the last: \"{}\")",
                                               c.output.LogLineCount(), c.output.LastLogLine())};
    };
}

// Only "expect" is a verb; the other names are kinds that Expect looks up, so a new kind needs
// just a registration.
const Registration<VerbSpec> kExpect{"expect", {Expect}};
const Registration<ExpectSpec> kScene{"scene", {Scene}};
const Registration<ExpectSpec> kShown{"shown", {Shown<Exactly, true>}};
const Registration<ExpectSpec> kNotShown{"not-shown", {Shown<Exactly, false>}};
const Registration<ExpectSpec> kShownPrefix{"shown-prefix", {Shown<StartsWith, true>}};
const Registration<ExpectSpec> kLog{"log", {Logged<Exactly>}};
const Registration<ExpectSpec> kLogPrefix{"log-prefix", {Logged<StartsWith>}};

}  // namespace
}  // namespace app
