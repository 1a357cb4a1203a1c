// Verbs that press buttons: tap OPERATION, tap-text "LABEL". The click runs at once, between
// frames, as the platform delivers a press; an error escaping a listener goes to the log.
#include <fmt/format.h>

#include "app/core/ScenarioContext.h"
#include "app/core/verbs/UiQueries.h"

namespace app {
namespace {

using ButtonMatch = std::function<bool(const engine::ui::Button&)>;

Action ClickFirst(ButtonMatch match, std::string missing) {
    return [match = std::move(match), missing = std::move(missing)](ScenarioContext& c) {
        engine::ui::Button* button = FindClickableButton(c.engine, match);
        if (!button) {
            c.Fail(missing);
            return;
        }
        engine::Engine::CallSafely([&] { button->Click(); });
    };
}

Action Tap(const ScriptArgs& args) {
    args.Count(1, 1, "OPERATION");
    const std::string op = args.Word(0);
    return ClickFirst([op](const engine::ui::Button& b) { return b.CallsOperation(op); },
                      fmt::format("no active, interactable button calls {}", op));
}

Action TapText(const ScriptArgs& args) {
    args.Count(1, 1, "\"LABEL\"");
    const std::string label = args.Word(0);
    return ClickFirst([label](const engine::ui::Button& b) { return ButtonShows(b, label); },
                      fmt::format("no active, interactable button shows \"{}\"", label));
}

const Registration<VerbSpec> kTap{"tap", {Tap}};
const Registration<VerbSpec> kTapText{"tap-text", {TapText}};

}  // namespace
}  // namespace app
