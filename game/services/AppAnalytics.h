#pragma once
// The analytics sink. No analytics service is wired in, so an event name goes nowhere unless a
// backend has been attached (a platform that ships one, or a test that records the names).
#include <functional>
#include <string>
#include <string_view>

class AppAnalytics {
  public:
    using Backend = std::function<void(const std::string& eventName)>;

    // Accepts an event name; may raise whatever the backend raises.
    static void LogEvent(std::string_view v);

    // Attaches the service that receives the events; an empty one detaches it.
    static void SetBackend(Backend backend);
};
