#pragma once
// Reading the --script file: the text parsed whole, or the reason it cannot be run written to `err`
// as "tressrun: FILE:LINE: what is wrong".
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/core/ScenarioScript.h"

namespace app {

// No file: an empty script.
[[nodiscard]] std::optional<ScenarioScript> ReadScriptFile(
    const std::optional<std::filesystem::path>& file, std::ostream& err);

}  // namespace app
