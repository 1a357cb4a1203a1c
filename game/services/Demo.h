#pragma once
// The game's coin reminders: a second after its scene starts it schedules five reminders, due 20,
// 40, 60, 80 and 100 hours later, each promising a larger gift; and when the app was opened from
// one, it makes that reminder's gift the daily reward's amount for this launch.
//
// Reminders follow the player's notification switch: with it off none is scheduled (the start
// check has already cancelled the old ones), and the next start after switching it on schedules
// them again.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class NotificationSchedule;

struct Reminder {
    std::int32_t id;
    const char* text;
    std::int32_t badge;
    std::int32_t delayHours;
    const char* data;
};

class Demo : public engine::Component {
  public:
    static const std::array<Reminder, 5> kReminders;
    static constexpr double kScheduleDelay = 1.0;

    // found at run time
    engine::Ref<NotificationSchedule> notificationSchedule;

    // The gift a reminder's data carries: "GiveCoin_" and a whole number; nothing otherwise.
    [[nodiscard]] static std::optional<std::int32_t> GiftOf(std::string_view data);

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    // operations
    void NotificationRecive(std::string data);

  private:
    engine::Routine ScheduleReminders();
};
