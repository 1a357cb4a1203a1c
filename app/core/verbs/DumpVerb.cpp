// `dump`: one JSON object of every registered section's state, and the sections about the scene
// and the texts on screen.
#include <nlohmann/json.hpp>

#include "app/core/DumpState.h"
#include "app/core/ScenarioContext.h"
#include "app/core/verbs/UiQueries.h"

namespace app {

nlohmann::json DumpState(ScenarioContext& c) {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [name, section] : DumpSections::Instance().All())
        state[name] = section.state(c);
    return state;
}

std::string DumpText(const nlohmann::json& state) {
    // Stored strings are outside input: bytes that are not UTF-8 are shown replaced.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

Action Dump(const ScriptArgs& args) {
    args.Count(0, 0, "");
    return [](ScenarioContext& c) { c.output.Dump(DumpText(DumpState(c))); };
}

nlohmann::json SceneState(ScenarioContext& c) {
    return c.engine.ActiveSceneName();
}
nlohmann::json TextsState(ScenarioContext& c) {
    return ShownTexts(c.engine);
}

const Registration<VerbSpec> kDump{"dump", {Dump}};
const Registration<DumpSection> kScene{"scene", {SceneState}};
const Registration<DumpSection> kTexts{"texts", {TextsState}};

}  // namespace
}  // namespace app
