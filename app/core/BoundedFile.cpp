#include "app/core/BoundedFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }

  private:
    int fd_;
};

BoundedRead Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return Refused("it is a folder, not a file");
    // O_NONBLOCK keeps a FIFO with no writer from holding the launch; cleared once it is open.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) return Refused(std::strerror(errno));
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);

    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // A folder opened on a system where is_directory could not tell, among others.
            return Refused(std::strerror(errno));
        }
        if (text.size() + static_cast<std::size_t>(n) > maxBytes)
            return Refused(fmt::format("it is larger than {} bytes", maxBytes));
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return {std::move(text), {}};
}

}  // namespace app
