#pragma once
// Moving a damaged store file out of the way, with its SQLite companion files, so that a fresh
// store can start in its place and the old bytes stay around for a look.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct MovedAside {
    std::optional<std::filesystem::path> movedTo;  // the new name of the store file, on success
    std::string error;                             // why it could not be moved, otherwise
};

// Renames `file` to `<file>.corrupt-<UTC time>` (adding `-2`, `-3` … when that name is taken) and
// its `-wal`, `-shm` and `-journal` files to the same name plus their suffix. A companion that
// cannot be renamed is deleted: left behind, SQLite would replay it into the fresh store.
[[nodiscard]] MovedAside MoveStoreAside(const std::filesystem::path& file,
                                        std::chrono::system_clock::time_point now);

}  // namespace platform
