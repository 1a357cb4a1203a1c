/*
 * Pairs SQLite's result code with a direct look at the path, because SQLITE_CANTOPEN alone does
 * not tell a directory from a file without read permission.
 */
#include "platform/sqlite/SqliteDamage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;

FileAccess AccessOf(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) return FileAccess::Missing;
    if (!fs::is_regular_file(status)) return FileAccess::NotAFile;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return FileAccess::Readable;
    }
    return errno == EACCES || errno == EPERM ? FileAccess::Forbidden : FileAccess::NotAFile;
}

bool IsDamage(int code, const fs::path& file) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX, 779 (0x30B),
    // masks to 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return true;
    return primary == SQLITE_CANTOPEN && AccessOf(file) == FileAccess::NotAFile;
}

}  // namespace platform
