#include "platform/curl/LocalFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/net/BodyCap.h"
#include "platform/net/PercentDecode.h"

namespace platform::curl {
namespace {

constexpr std::string_view kPlainPrefix = "file://";  // then the path, from its first '/'

bool PlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
}

// libcurl takes "." and ".." out of a path before it opens it; the kernel would follow them.
bool HasDotSegment(std::string_view path) {
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

// The file `escaped` names, or nothing when it is not a plain path.
std::optional<std::string> DecodedPath(std::string_view escaped) {
    if (!escaped.starts_with('/')) return std::nullopt;
    for (const char c : escaped)
        if (!PlainCharacter(c)) return std::nullopt;
    // Every character is plain, so a NUL in the path can only come from a %00.
    std::optional<std::string> path = net::PercentDecoded(escaped);
    if (!path || path->find('\0') != std::string::npos) return std::nullopt;
    if (HasDotSegment(escaped) || HasDotSegment(*path)) return std::nullopt;
    return path;
}

class OpenFile {
  public:
    explicit OpenFile(const std::string& path)
        // Non-blocking, so that opening a pipe with no writer cannot hang the transfer thread.
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    [[nodiscard]] int Fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<engine::net::WebResult> ReadPlainFile(std::string_view url,
                                                    const engine::net::WebLimits& limits) {
    if (!url.starts_with(kPlainPrefix)) return std::nullopt;
    const std::string_view escaped = url.substr(kPlainPrefix.size());
    const std::optional<std::string> path = DecodedPath(escaped);
    if (!path) return std::nullopt;

    engine::net::WebResult r;
    const OpenFile file(*path);
    if (file.Fd() < 0) {
        r.networkError = true;
        r.error = "Couldn't open file " + std::string(escaped) + " (" + std::string(url) + ")";
        return r;
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    if (!net::FitsBodyCap(0, size, limits)) {
        r.networkError = true;
        r.error = net::TooLargeText(url, limits);
        return r;
    }
    r.text.resize(size);
    std::size_t have = 0;
    for (;;) {
        // One byte more than the file had, to see it grow past the cap while it is read.
        if (have == r.text.size()) r.text.resize(have + 1);
        const ssize_t n = ::read(file.Fd(), r.text.data() + have, r.text.size() - have);
        if (n < 0) return std::nullopt;  // a read error: libcurl tries and says why
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
        if (!net::FitsBodyCap(0, have, limits)) {
            r.networkError = true;
            r.error = net::TooLargeText(url, limits);
            r.text.clear();
            return r;
        }
    }
    r.text.resize(have);
    return r;
}

}  // namespace platform::curl
