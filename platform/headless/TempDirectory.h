#pragma once
// A new empty directory under the system's temporary folder, removed with everything in it when
// this object goes. A headless run keeps its preference store there unless told otherwise, so
// every run starts as a fresh install.
#include <filesystem>

namespace platform {

class TempDirectory {
  public:
    // Throws std::filesystem::filesystem_error when no directory can be made.
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
