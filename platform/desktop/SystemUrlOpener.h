#pragma once
// Opens an address in the desktop's browser. Only http and https addresses are opened (a link
// from a downloaded document could name anything), with no space or control character in them;
// the address reaches xdg-open as its one argument, never through a shell. Refusals and failures
// go to the log; nothing waits for the browser.
#include <string>
#include <string_view>

namespace platform::desktop {

// True for an http or https address that can be handed to another program as it is.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

void OpenInBrowser(const std::string& url);

}  // namespace platform::desktop
