#pragma once
// Reading the --script file: the text parsed whole, or the reason it cannot be run written to `err`
// as "tressrun: FILE:LINE: what is wrong".
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/core/ScenarioScript.h"

namespace app {

// Far more than any hand-written script; a larger file is refused rather than read into memory.
inline constexpr std::size_t kLargestScript = 4 * 1024 * 1024;

// No file: an empty script. A folder, an unreadable or too large file is refused.
[[nodiscard]] std::optional<ScenarioScript> ReadScriptFile(
    const std::optional<std::filesystem::path>& file, std::ostream& err);

}  // namespace app
