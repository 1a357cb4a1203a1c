#include "app/core/ScenarioScript.h"

#include <fmt/format.h>

#include "app/core/ScenarioContext.h"
#include "app/core/ScriptWords.h"

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each line, with its number from 1; "\r\n" endings are read as "\n".
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        fn(text.substr(0, end), ++number);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

ScenarioScript ScenarioScript::Parse(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ScenarioScript script;
    ForEachLine(text, [&](std::string_view raw, int number) {
        try {
            auto line = SplitScriptLine(raw, number);
            if (!line) return;
            const std::string& verb = line->words.front();
            const VerbSpec* entry = Verbs::Instance().Find(verb);
            if (!entry) throw ScriptError(fmt::format("unknown verb \"{}\"", verb));
            if (entry->beforeLaunch && !script.steps_.empty())
                throw ScriptError(fmt::format("\"{}\" must come before every other line", verb));
            Action action = entry->parse(ScriptArgs(*line, 1, verb));
            auto& steps = entry->beforeLaunch ? script.beforeLaunch_ : script.steps_;
            steps.push_back({std::move(*line), std::move(action)});
        } catch (const ScriptError& e) {
            throw ScriptLineError(number, e);
        }
    });
    return script;
}

void ScenarioScript::RunSteps(const std::vector<Step>& steps, ScenarioContext& context) {
    for (const Step& step : steps) {
        context.SetCurrentLine(step.line);
        // A line that goes wrong at run time fails like an expectation; the script goes on.
        try {
            step.action(context);
        } catch (const std::exception& e) {
            context.Fail(fmt::format("an error: {}", e.what()));
        }
    }
}

void ScenarioScript::RunBeforeLaunch(ScenarioContext& context) const {
    RunSteps(beforeLaunch_, context);
}
void ScenarioScript::Run(ScenarioContext& context) const {
    RunSteps(steps_, context);
}

}  // namespace app
