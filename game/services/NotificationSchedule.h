#pragma once
// Schedules one local notification on the platform's service: the game's channel is registered
// first, then the notification is sent with an explicit id, so scheduling an id again replaces it.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/services/TimeFrame.h"

class NotificationSchedule : public engine::Component {
  public:
    static constexpr const char* kChannelId = "channel_id";

    // operations
    void ScheduleNotification(const std::string& title, const std::string& massage,
                              std::int32_t badge, std::int32_t hoursToFire, const std::string& data,
                              std::int32_t Identifire, TimeFrame timeFrame);
    void Schedule_Notification(const std::string& title, const std::string& massage,
                               std::int32_t badge, std::int32_t hoursToFire,
                               const std::string& data, std::int32_t Identifire,
                               TimeFrame timeFrame);
};
