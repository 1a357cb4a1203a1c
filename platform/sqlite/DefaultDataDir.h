#pragma once
// Where the game keeps its data on a desktop: the XDG data home.
#include <filesystem>

namespace platform {

// `$XDG_DATA_HOME/tressrun/` when that variable holds an absolute path, else
// `$HOME/.local/share/tressrun/` (the home of the user's account entry when HOME is unset), else
// `tressrun/` in the working directory.
[[nodiscard]] std::filesystem::path DefaultDataDir();

}  // namespace platform
