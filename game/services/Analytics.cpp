/*
 * Event names pass through Report, which checks the ready flag, trims the name and forwards it to
 * AppAnalytics.
 */
#include "game/services/Analytics.h"

#include "game/services/AnalyticsSignInHandler.h"
#include "game/services/AppAnalytics.h"

namespace {
// Returns a view into the caller's text, so that text must outlive the result. Blank input gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    // For " ab " first is 1 and last is 2, so the length is 2.
    return text.substr(first, last - first + 1);
}
}  // namespace

void Analytics::Report(std::string_view eventName) {
    if (!AnalyticsSignInHandler::isInitialize) return;
    try {
        AppAnalytics::LogEvent(Trimmed(eventName));
    } catch (...) {
        // The sink's failures are not the screen's business.
    }
}

std::string Analytics::NotificationOpenEvent(std::string_view data) {
    std::string name(analytics_events::kNotificationOpenPrefix);
    name += data;
    return name;
}
