#pragma once
// Two ways to run out of space, for tests of what a store does on a full disk: a per-process
// file-size limit (writes fail with EFBIG) and a small private tmpfs (ENOSPC, the real "disk
// full"). Meant for a child process (RunInChild): `prepare` gives the folder to use (or nothing to
// skip), `fill` leaves little room once a store is open, `makeRoom` undoes it.
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/prefs/PrefsTestSupport.h"

namespace prefs_test {

namespace fs = std::filesystem;

struct FullDisk {
    const char* name;
    std::function<std::optional<fs::path>(const fs::path& scratch)> prepare;
    std::function<bool(const fs::path& folder)> fill;
    std::function<bool(const fs::path& folder)> makeRoom;
};

[[nodiscard]] inline bool SetFileSizeLimit(std::optional<rlim_t> bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes.value_or(limit.rlim_max);
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline const FullDisk kFileSizeLimit{
    "file size limit",
    [](const fs::path& scratch) -> std::optional<fs::path> {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing us
        return scratch;
    },
    [](const fs::path&) { return SetFileSizeLimit(256 * 1024); },
    [](const fs::path&) { return SetFileSizeLimit(std::nullopt); },
};

inline const FullDisk kSmallTmpfs{
    "small tmpfs",
    [](const fs::path& scratch) -> std::optional<fs::path> {
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return {};
        // Private, so the mount never shows up outside this child.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {};
        const fs::path folder = scratch / "tiny";
        fs::create_directory(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return {};
        return folder;
    },
    [](const fs::path& folder) {
        WriteBytes(folder / "ballast", std::string(150 * 1024, 'b'));
        return fs::file_size(folder / "ballast") == 150 * 1024;
    },
    [](const fs::path& folder) {
        std::error_code ec;
        fs::remove(folder / "ballast", ec);
        return !ec;
    },
};

}  // namespace prefs_test
