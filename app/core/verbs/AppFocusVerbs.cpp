// Verbs for the app's place on the device: `app back-in-front`, the player coming back to the
// game from another app or tab (the page shown again, a phone's app resumed).
#include "app/core/ScenarioContext.h"

namespace app {
namespace {

// Like a key, the return is heard in the next frame only (the engine clears it at its end).
Action App(const ScriptArgs& args) {
    args.Count(1, 1, "back-in-front");
    static_cast<void>(args.Choice(0, "back-in-front"));
    return [](ScenarioContext& c) { c.engine.input.backInFront = true; };
}

const Registration<VerbSpec> kApp{"app", {App}};

}  // namespace
}  // namespace app
