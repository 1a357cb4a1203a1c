/*
 * Decides which addresses may be handed on, by two separate tests that share the plain-text check.
 * A web link is judged by its text alone. A file address is also decoded, normalised and looked up
 * on disk, and the caller gets the resulting path rather than the address.
 */
#include "platform/net/OpenableUrl.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/net/WebAddress.h"
#include "platform/net/PercentDecode.h"

namespace platform::net {

namespace {

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Whole as one argument: no space and no control character.
bool IsPlainText(std::string_view text) {
    return text.find(' ') == std::string_view::npos && !HasControl(text);
}

bool IsPageExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".html" || ext == ".htm";
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (!engine::net::IsWebAddress(url)) return false;
    return IsPlainText(url);
}

std::optional<std::filesystem::path> OpenableLocalPage(std::string_view url) {
    if (!engine::net::StartsWithNoCase(url, "file://") || !IsPlainText(url)) return std::nullopt;
    std::string_view rest = url.substr(std::string_view("file://").size());
    if (engine::net::StartsWithNoCase(rest, "localhost/"))
        rest.remove_prefix(std::string_view("localhost").size());
    if (!rest.starts_with('/')) return std::nullopt;  // another host's file, or a relative path
    const auto decoded = PercentDecoded(rest);
    // Checked again after decoding, since an escape such as %0A passes the first check as plain
    // characters and becomes a line feed only here.
    if (!decoded || HasControl(*decoded))
        return std::nullopt;  // a space in a folder's name is fine
    const std::filesystem::path file = std::filesystem::path(*decoded).lexically_normal();
    std::error_code error;
    // The error_code overload makes a failed lookup answer false instead of throwing.
    if (!IsPageExtension(file) || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

}  // namespace platform::net
