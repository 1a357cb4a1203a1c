#pragma once
// The browser's own device services, put in front of the ones the app set up (which still see
// every request, so the driver's records stay whole): a link opens in a new tab, a vibration is
// the phone's (navigator.vibrate, where the browser has it).
#include <string>

namespace engine {
class Engine;
}

namespace platform::web {

void InstallPageServices(engine::Engine& engine);

// `relative` resolved against the page's own address.
[[nodiscard]] std::string PageUrl(const std::string& relative);

}  // namespace platform::web
