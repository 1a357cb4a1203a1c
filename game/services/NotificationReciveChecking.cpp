/*
 * The listener list is static, so components can register without an instance. CheckForTrigger
 * does the start-up work in order: find the scheduler, clear old reminders, then raise the opening
 * data, if there is any, to those registered by then.
 */
#include "game/services/NotificationReciveChecking.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/services/NotificationSchedule.h"

void NotificationReciveChecking::RegisterNotificationRecive(NotificationRecive callback) {
    NotificationReciveCheckingCallBack.Register(std::move(callback));
}

void NotificationReciveChecking::DeRegisterNotificationRecive(const NotificationRecive& callback) {
    NotificationReciveCheckingCallBack.Deregister(callback);
}

void NotificationReciveChecking::OnFirstFrame() {
    CheckForTrigger();
}

void NotificationReciveChecking::RemoveNotification(std::int32_t id) {
    try {
        engine::Engine::Current().device.Notifications().Cancel(id);
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("RemoveNotification ") + std::to_string(id) + ": " +
                          e.what());
    }
}

void NotificationReciveChecking::CheckForTrigger() {
    // The leading :: is needed because the member of the same name hides the class.
    NotificationSchedule = GetComponent<::NotificationSchedule>();
    engine::LocalNotifications& service = GetEngine().device.Notifications();
    service.CancelAllShown();
    // Each id is cancelled in its own call, so a failure on one does not keep the rest from being
    // cancelled.
    for (std::int32_t id = kFirstReminderId; id <= kLastReminderId; ++id) RemoveNotification(id);
    const std::optional<std::string> data = service.TakeOpeningData();
    // Only absent data stops here; an empty string is still passed to the listeners.
    if (!data) return;
    engine::Log::Info(*data);
    NotificationReciveCheckingCallBack.Raise(*data);
}
