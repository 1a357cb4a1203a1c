/*
 * Puts the scheduler, the receiver and the reminders on one object and gives the reminders a
 * reference to the scheduler.
 */
#include "scenes/notifications/NotificationObjects.h"

#include "engine/Engine.h"
#include "game/services/Demo.h"
#include "game/services/NotificationReciveChecking.h"
#include "game/services/NotificationSchedule.h"

namespace scenes::notifications {

engine::GameObject& BuildNotificationObjects(engine::Engine& e) {
    engine::GameObject& holder = e.CreateObject("Notifications");
    holder.AddComponent<NotificationSchedule>();
    holder.AddComponent<NotificationReciveChecking>();
    auto& reminders = holder.AddComponent<Demo>();
    // The scheduler has to be on the holder by now, as the lookup result is dereferenced
    // unchecked.
    reminders.notificationSchedule = *holder.GetComponent<NotificationSchedule>();
    return holder;
}

}  // namespace scenes::notifications
