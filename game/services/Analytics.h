#pragma once
// The one way screens report usage events, and the event names they report. An event goes to
// the sink only while analytics is ready; whatever the sink raises is swallowed, because a
// screen must never fail for the sake of analytics.
#include <string>
#include <string_view>

namespace analytics_events {
inline constexpr std::string_view kEnterDailyScene = "Enter_Daily_Scene";
inline constexpr std::string_view kEnterSpinScene = "Enter_Spin_Scene";
inline constexpr std::string_view kLevelSelectionReach = "LevelSelection_reach";
inline constexpr std::string_view kRewardedVideoScene = "Rewarded_Video_scene";
inline constexpr std::string_view kGamePlayComplete = "GamePlay_Complete";
inline constexpr std::string_view kNotificationOpenPrefix = "Notification_OPen_";
}  // namespace analytics_events

class Analytics {
  public:
    // Passes the name, trimmed of surrounding white space, to AppAnalytics::LogEvent when
    // AnalyticsSignInHandler::isInitialize is true; otherwise does nothing. Never raises.
    static void Report(std::string_view eventName);

    // The event for an app opened from a local notification carrying `data`.
    [[nodiscard]] static std::string NotificationOpenEvent(std::string_view data);
};
