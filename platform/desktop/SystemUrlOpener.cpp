/*
 * Starts xdg-open as a child process for an address that passes one of two checks, then returns
 * without waiting.
 */
#include "platform/desktop/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "platform/net/OpenableUrl.h"

extern char** environ;

namespace platform::desktop {

void OpenInBrowser(const std::string& url) {
    if (!net::IsOpenableUrl(url) && !net::OpenableLocalPage(url)) {
        engine::Log::Warning(
            "Not opened: only http and https addresses and local .html pages are opened (" + url +
            ")");
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument list needs writable, null-terminated strings that outlive the spawn call, hence
    // the two local copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // The spawn call returns its error number directly, so errno is not consulted.
    if (error != 0) {
        engine::Log::Warning("The browser could not be started for " + url + ": " +
                             std::strerror(error));
        return;
    }
    // Reaped off the frame loop, so no finished opener lingers as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace platform::desktop
