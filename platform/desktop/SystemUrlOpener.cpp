#include "platform/desktop/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace platform::desktop {

bool IsOpenableUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char want, char got) {
                   return std::tolower(static_cast<unsigned char>(got)) == want;
               });
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void OpenInBrowser(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("Not opened: only http and https addresses are opened (" + url + ")");
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Log::Warning("The browser could not be started for " + url + ": " +
                             std::strerror(error));
        return;
    }
    // Reaped off the frame loop, so no finished opener lingers as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace platform::desktop
