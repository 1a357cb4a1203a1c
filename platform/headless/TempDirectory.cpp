/*
 * Makes a uniquely named directory on construction and deletes it with its contents on
 * destruction.
 */
#include "platform/headless/TempDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tressrun-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it gets the string's own buffer, and pattern then
    // holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot make a temporary directory", pattern,
                                                std::error_code(errno, std::generic_category()));
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;  // a failed clean-up must not end the process
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
