#pragma once
// What a feature registers to extend the scenario language, each from its own source file:
//
//   verbs         "frames 10"           Registration<VerbSpec>{"frames", {...}}
//   expectations  "expect scene Home"   Registration<ExpectSpec>{"scene", {...}}
//   dump sections "dump" -> {"store":…} Registration<DumpSection>{"store", {...}}
//   launch steps  before the first scene loads (simulated services)  Registration<LaunchStep>
//
// Parsing happens for the whole script before anything runs: a parser reads its arguments through
// ScriptArgs (which raises ScriptError on a bad one) and returns what the line will do.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/NamedRegistry.h"
#include "app/core/ScriptArgs.h"

namespace app {

class ScenarioContext;

using Action = std::function<void(ScenarioContext&)>;

struct VerbSpec {
    std::function<Action(const ScriptArgs&)> parse;
    // Read before the first scene loads; such lines must come before every other line.
    bool beforeLaunch = false;
};

struct ExpectResult {
    bool held = false;
    std::string got;  // what was found instead, for the FAIL line
};
using Check = std::function<ExpectResult(ScenarioContext&)>;

// `expect KIND ...`: the arguments start after KIND.
struct ExpectSpec {
    std::function<Check(const ScriptArgs&)> parse;
};

// One key of the `dump` object.
struct DumpSection {
    std::function<nlohmann::json(ScenarioContext&)> state;
};

// Runs in name order after the built-in services are in place, before the first scene loads.
struct LaunchStep {
    std::function<void(ScenarioContext&)> run;
};

using Verbs = NamedRegistry<VerbSpec>;
using Expectations = NamedRegistry<ExpectSpec>;
using DumpSections = NamedRegistry<DumpSection>;
using LaunchSteps = NamedRegistry<LaunchStep>;

}  // namespace app
