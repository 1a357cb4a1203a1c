#pragma once
// Reading a whole file the user named on the command line (a script, a configuration), with a cap
// on its size: a folder, a file this user may not read, one that is too large, or an endless
// device such as /dev/zero gives a reason instead of a text, before anything runs.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct BoundedRead {
    std::optional<std::string> text;  // the whole file, when it could be read
    std::string error;                // why not ("is a folder", "Permission denied", ...)
};

[[nodiscard]] BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace app
