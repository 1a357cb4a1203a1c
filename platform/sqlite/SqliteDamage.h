#pragma once
// Telling a damaged SQLite file from a sound one that cannot be used right now. Only damage is a
// reason to move a file aside: a full disk, a file this process may not read or write, or one
// that is locked leaves bytes that may be perfectly good, and moving them aside would throw the
// player's data away at the next launch.
#include <filesystem>

namespace platform {

enum class FileAccess { Readable, Forbidden, NotAFile, Missing };

// Whether this process may read `file` as plain bytes at all.
[[nodiscard]] FileAccess AccessOf(const std::filesystem::path& file);

// Whether a failed SQLite call on `file` (its result code) says the file is no sound database:
// not a database, corrupt, or not a file at all.
[[nodiscard]] bool IsDamage(int code, const std::filesystem::path& file);

}  // namespace platform
