// Verbs of the run: `autopilot rich|average|poor|straight|off`, `expect game FIELD VALUE` on the
// run state, and the dump's "game" and "autopilot" sections.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/Autopilot.h"
#include "app/core/ScenarioContext.h"
#include "game/run/GameManager.h"

namespace app {
namespace {

// Serves as the usage text and as the list Choice searches. Its order must match kInOrder in
// AutopilotVerb.
constexpr const char* kModes = "rich|average|poor|straight|off";

// The session's bot, made on first use.
struct AutopilotSlot {
    // Null until PilotOf first needs a bot.
    std::shared_ptr<Autopilot> pilot;
};

// The slot lives in the context's state, so later autopilot lines reach the same bot and only
// change its mode.
Autopilot& PilotOf(ScenarioContext& c) {
    AutopilotSlot& slot = c.State<AutopilotSlot>();
    if (!slot.pilot) slot.pilot = std::make_shared<Autopilot>(c.engine);
    return *slot.pilot;
}

Action AutopilotVerb(const ScriptArgs& args) {
    args.Count(1, 1, kModes);
    static constexpr AutopilotMode kInOrder[] = {AutopilotMode::Rich, AutopilotMode::Average,
                                                 AutopilotMode::Poor, AutopilotMode::Straight,
                                                 AutopilotMode::Off};
    // The word's position indexes the table: "poor" is 2 and gives AutopilotMode::Poor. A new mode
    // has to go into both lists at the same place.
    const AutopilotMode mode = kInOrder[args.Choice(0, kModes)];
    return [mode](ScenarioContext& c) { PilotOf(c).SetMode(mode); };
}

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from
    // `b` as `a` has. The casts to unsigned char are needed since tolower is undefined for
    // negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Booleans read True/False; the script may write them in any case, as other values.
Check ExpectGame(const ScriptArgs& args) {
    args.Count(2, 2, "FIELD VALUE");
    const std::string& field = args.Word(0);
    // Checked while the script is parsed, so a misspelt field is reported with the list of known
    // names before the action could ever run.
    if (!GameManager::FieldText(field)) {
        std::string known;
        for (std::string_view name : GameManager::FieldNames())
            known += (known.empty() ? "" : ", ") + std::string(name);
        args.Fail(fmt::format("no run-state field \"{}\" (the fields: {})", field, known));
    }
    return [field, wanted = args.Word(1)](ScenarioContext&) {
        // The field is read again when the check runs; the lookup during parsing only proved that
        // the name exists.
        const std::string found = GameManager::FieldText(field).value_or("");
        return ExpectResult{SameText(found, wanted), fmt::format("{} {}", field, found)};
    };
}

nlohmann::json GameState(ScenarioContext&) {
    nlohmann::json state = nlohmann::json::object();
    // Values stay in their text form, the same text ExpectGame compares, so a boolean appears as
    // the string "True".
    for (std::string_view name : GameManager::FieldNames())
        state[std::string(name)] = GameManager::FieldText(name).value_or("");
    return state;
}

nlohmann::json AutopilotState(ScenarioContext& c) {
    // Looks at the slot directly instead of through PilotOf, so that a dump does not create a bot;
    // with none made yet the mode reads as off.
    const AutopilotSlot& slot = c.State<AutopilotSlot>();
    return AutopilotModeName(slot.pilot ? slot.pilot->Mode() : AutopilotMode::Off);
}

const Registration<VerbSpec> kAutopilot{"autopilot", {AutopilotVerb}};
const Registration<ExpectSpec> kExpectGame{"game", {ExpectGame}};
const Registration<DumpSection> kGameSection{"game", {GameState}};
const Registration<DumpSection> kAutopilotSection{"autopilot", {AutopilotState}};

}  // namespace
}  // namespace app
