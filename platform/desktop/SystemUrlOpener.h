#pragma once
// Opens an address in the desktop's browser. Web links are http and https addresses (a link from
// a downloaded document could name anything) with no space or control character in them; the one
// local kind opened is a page the browser shows, a file:// address of an existing regular .html
// or .htm file, as the configuration names its bundled terms pages (never a program, a launcher or
// a folder, which the desktop's opener would run or browse). The address reaches xdg-open as its
// one argument, never through a shell. Refusals and failures go to the log; nothing waits for the
// browser.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::desktop {

// True for an http or https address that can be handed to another program as it is.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

// The file a file:// address names when it is a local page the browser may be handed: an
// absolute, percent-decoded path of an existing regular .html or .htm file; otherwise nothing.
[[nodiscard]] std::optional<std::filesystem::path> OpenableLocalPage(std::string_view url);

void OpenInBrowser(const std::string& url);

}  // namespace platform::desktop
