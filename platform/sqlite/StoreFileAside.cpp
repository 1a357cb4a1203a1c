/*
 * Gives a store file a free, time-stamped name and then moves the SQLite files that belong to it.
 * The new name is settled first, because the companions derive theirs from it, and they are
 * touched only once the main file has moved. A failure at either step returns an empty movedTo
 * with the reason, so after a companion failure the main file already has its new name.
 */
#include "platform/sqlite/StoreFileAside.h"

#include <array>
#include <ctime>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

[[nodiscard]] std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    // A four-digit year gives 8 + 1 + 6 + 1 = 16 characters, which fit the array with their
    // terminator.
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text.data(), length);
}

[[nodiscard]] bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

[[nodiscard]] fs::path FreeAsideName(const fs::path& file, const std::string& stamp) {
    const std::string base = file.string() + ".corrupt-" + stamp;
    fs::path candidate = base;
    // A rename can replace an existing file, so names are tried until one is unused.
    for (int n = 2; Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

[[nodiscard]] std::string MoveCompanions(const fs::path& file, const fs::path& aside) {
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        if (!Exists(companion)) continue;
        std::error_code ec;
        fs::rename(companion, aside.string() + suffix, ec);
        if (!ec) continue;
        fs::remove(companion, ec);
        if (ec) return companion.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace

MovedAside MoveStoreAside(const fs::path& file, std::chrono::system_clock::time_point now) {
    const fs::path aside = FreeAsideName(file, UtcStamp(now));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return {std::nullopt, ec.message()};
    std::string error = MoveCompanions(file, aside);
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {aside, {}};
}

}  // namespace platform
