#pragma once
// The state `dump` prints: one JSON object of every registered dump section. A session recording
// keeps it as the state the session ended in, and its replay compares its own with it.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class ScenarioContext;

[[nodiscard]] nlohmann::json DumpState(ScenarioContext& context);
// As `dump` prints it; stored strings that are not UTF-8 are shown replaced.
[[nodiscard]] std::string DumpText(const nlohmann::json& state);

}  // namespace app
