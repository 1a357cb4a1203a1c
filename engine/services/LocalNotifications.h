#pragma once
// The platform's local notifications: reminders scheduled with an explicit id for a local date and
// time, shown by the platform when they come due (also after the app has exited), and the data of
// the one the player opened the app from. Scheduling an id again replaces the earlier one.
// Cancelling an id that is not pending is harmless; a backend may still raise an error.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/LocalClock.h"

namespace engine {

struct NotificationChannel {
    enum class Importance : std::uint8_t { Low, Default, High };
    enum class Visibility : std::uint8_t { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::int32_t badge = 0;
    LocalDateTime fireTime;
    std::string data;  // comes back when the notification opens the app
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(std::int32_t id, const std::string& channelId,
                      const LocalNotification& notification) = 0;
    // The scheduled or shown notification with that id.
    virtual void Cancel(std::int32_t id) = 0;
    // Every notification that has been shown and is still on display.
    virtual void CancelAllShown() = 0;
    // The data of the notification that opened the app, handed out once per launch.
    [[nodiscard]] virtual std::optional<std::string> TakeOpeningData() = 0;
};

}  // namespace engine
