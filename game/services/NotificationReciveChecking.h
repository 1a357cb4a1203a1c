#pragma once
// The receiving end of the game's reminders, one per app: at its first frame it clears what an
// earlier start left (the shown reminders and the five pending ones), and when the player opened
// the app from a reminder it hands that reminder's data to every listener.
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/ads/Singlton.h"

class NotificationSchedule;

class NotificationReciveChecking
    : public CoustomAdsScriptsByKX::Singlton<NotificationReciveChecking> {
  public:
    using NotificationRecive = engine::Callback<std::string>;
    static constexpr std::int32_t kFirstReminderId = 0;
    static constexpr std::int32_t kLastReminderId = 4;

    // found at run time: the scheduler on the same object
    engine::Ref<::NotificationSchedule> NotificationSchedule;

    // listeners of the data that opened the app
    static void RegisterNotificationRecive(NotificationRecive callback);
    static void DeRegisterNotificationRecive(const NotificationRecive& callback);

    // lifecycle
    void OnFirstFrame() override;

    // operations
    // Cancels the scheduled or shown notification with that id; an error of the service is
    // logged and otherwise ignored.
    static void RemoveNotification(std::int32_t id);
    void CheckForTrigger();

  private:
    static inline engine::Event<std::string> NotificationReciveCheckingCallBack;
};
