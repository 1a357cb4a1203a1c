/*
 * Both functions share one backend, a function-local static built on first use, so attaching it
 * does not depend on static initialization order.
 */
#include "game/services/AppAnalytics.h"

#include <utility>

namespace {
AppAnalytics::Backend& CurrentBackend() {
    static AppAnalytics::Backend backend;
    return backend;
}
}  // namespace

void AppAnalytics::LogEvent(std::string_view v) {
    if (const Backend& backend = CurrentBackend()) backend(std::string(v));
}

void AppAnalytics::SetBackend(Backend backend) {
    CurrentBackend() = std::move(backend);
}
