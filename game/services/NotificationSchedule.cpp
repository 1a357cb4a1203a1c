/*
 * Turns a delay in hours, minutes or seconds into a fire time on the device's own clock and sends
 * one local notification for that moment. Both public methods take the same arguments and end in
 * the same code. The delay becomes seconds, is added to the current local time through the
 * calendar helpers, and the result travels in the notification. Nothing is kept between calls.
 */
#include "game/services/NotificationSchedule.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/CivilCalendar.h"
#include "game/SaturatingMath.h"

namespace {

engine::NotificationChannel GameChannel() {
    engine::NotificationChannel c;
    c.id = NotificationSchedule::kChannelId;
    c.name = "Default Channel";
    c.description = "Generic notifications";
    c.importance = engine::NotificationChannel::Importance::High;
    c.canBypassDnd = false;
    c.canShowBadge = true;
    c.enableLights = true;
    c.enableVibration = true;
    c.lockScreenVisibility = engine::NotificationChannel::Visibility::Public;
    return c;
}

// Widens to 64 bits before multiplying: 600000 hours are 2160000000 seconds, more than a 32-bit
// integer holds.
std::int64_t DelaySeconds(std::int32_t amount, TimeFrame unit) {
    switch (unit) {
        case TimeFrame::Hours:
            return std::int64_t{amount} * 3600;
        case TimeFrame::Min:
            return std::int64_t{amount} * 60;
        case TimeFrame::Sec:
            return amount;
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer; the
    // amount then counts as seconds.
    return amount;
}

// Adds on a plain count of seconds, so no field has to be carried by hand: 23:59:30 on 31 December
// plus 45 seconds becomes 00:00:15 on 1 January.
engine::LocalDateTime Later(const engine::LocalDateTime& now, std::int64_t seconds) {
    const engine::civil::Moment m = engine::civil::FromSeconds(
        engine::civil::ToSeconds({now.year, now.month, now.day, now.hour, now.minute, now.second}) +
        seconds);
    return {static_cast<int>(m.year), static_cast<int>(m.month),  static_cast<int>(m.day),
            static_cast<int>(m.hour), static_cast<int>(m.minute), static_cast<int>(m.second)};
}

}  // namespace

void NotificationSchedule::ScheduleNotification(const std::string& title,
                                                const std::string& massage, std::int32_t badge,
                                                std::int32_t hoursToFire, const std::string& data,
                                                std::int32_t Identifire, TimeFrame timeFrame) {
    Schedule_Notification(title, massage, badge, hoursToFire, data, Identifire, timeFrame);
}

// hoursToFire is counted in the unit timeFrame gives, whatever its name suggests: 5 with
// TimeFrame::Min fires 300 seconds from now.
void NotificationSchedule::Schedule_Notification(const std::string& title,
                                                 const std::string& massage, std::int32_t badge,
                                                 std::int32_t hoursToFire, const std::string& data,
                                                 std::int32_t Identifire, TimeFrame timeFrame) {
    engine::Device& device = GetEngine().device;
    device.Notifications().RegisterChannel(GameChannel());
    engine::LocalNotification n;
    n.title = title;
    n.text = massage;
    n.badge = badge;
    n.fireTime = Later(device.Clock().Now(), DelaySeconds(hoursToFire, timeFrame));
    n.data = data;
    device.Notifications().Send(Identifire, kChannelId, n);
    engine::Log::Info(fmt::format("Notification schedule {}{}{}", title, massage, hoursToFire));
}
