// A --config file: the bundled configuration with the fuzzed file's values in their place. Any
// bytes must give a complete configuration or a readable refusal (std::runtime_error).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/core/AppConfig.h"

namespace {

// The input as a file without touching the disk: a memory file reached through /proc.
class MemoryFile {
  public:
    MemoryFile() : fd_(memfd_create("config.json", MFD_CLOEXEC)) {
        if (fd_ < 0) std::abort();
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Holding(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return "/proc/self/fd/" + std::to_string(fd_);
    }

  private:
    int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    // The bundled file is the same for every input: read once, as each launch reads it.
    static const app::AppConfig bundled = app::LoadAppConfig(app::BundledConfigFile());
    try {
        const app::AppConfig config = app::WithOverrides(bundled, file.Holding(data, size));
        (void)config.Value("adSettingsUrl");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
