#pragma once
// Opens an address in the desktop's browser, when it is one the browser may be handed (see
// platform/net/OpenableUrl.h). The address reaches xdg-open as its one argument, never through a
// shell. Refusals and failures go to the log; nothing waits for the browser.
#include <string>

namespace platform::desktop {

void OpenInBrowser(const std::string& url);

}  // namespace platform::desktop
