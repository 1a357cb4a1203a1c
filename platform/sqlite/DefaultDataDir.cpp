/*
 * Tries each source in turn for an absolute base path and builds the folder's path from it,
 * without creating the folder.
 */
#include "platform/sqlite/DefaultDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "tressrun";

// The XDG rules ignore relative values, which would otherwise depend on the working directory.
[[nodiscard]] std::optional<fs::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value is rejected too, as its first character is the terminator.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

[[nodiscard]] std::optional<fs::path> HomeDir() {
    if (auto home = AbsoluteFromEnv("HOME")) return home;
    const passwd* entry = getpwuid(getuid());
    // Later getpwuid calls may overwrite the entry, so its path is copied out.
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return fs::path(entry->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

fs::path DefaultDataDir() {
    // Appending the empty part leaves a trailing slash: /data becomes /data/tressrun/.
    if (auto dataHome = AbsoluteFromEnv("XDG_DATA_HOME")) return *dataHome / kAppFolder / "";
    if (auto home = HomeDir()) return *home / ".local" / "share" / kAppFolder / "";
    return fs::path(kAppFolder) / "";
}

}  // namespace platform
