/*
 * Works at both ends of a reminder: ScheduleReminders attaches a data string to each one, and
 * NotificationRecive gets that string back when a reminder opened the app. GiftOf turns it into an
 * amount, which is left in GameManager::currentReward.
 */
#include "game/services/Demo.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "game/playerdata/Settings.h"
#include "game/run/GameManager.h"
#include "game/services/Analytics.h"
#include "game/services/NotificationReciveChecking.h"
#include "game/services/NotificationSchedule.h"

// The ids must stay within the range NotificationReciveChecking cancels at start, 0 to 4, or old
// reminders would outlive it. The amount in each text must match the one in its data, because only
// the data is parsed.
const std::array<Reminder, 5> Demo::kReminders{{
    {0, "\U0001F4B0 You have earned 200 Coins \nCollect Now", 1, 20, "GiveCoin_200"},
    {1, "\U0001F4B0 You have earned 400 Coins \nCollect Now", 2, 40, "GiveCoin_400"},
    {2, "\U0001F4B0 You have earned 800 Coins \nCollect Now", 4, 60, "GiveCoin_800"},
    {3, "\U0001F4B0 You have earned 1600 Coins \nCollect Now", 5, 80, "GiveCoin_1600"},
    {4, "\U0001F4B0 You have earned 3200 Coins \nCollect Now", 6, 100, "GiveCoin_3200"},
}};

std::optional<std::int32_t> Demo::GiftOf(std::string_view data) {
    const std::size_t cut = data.find('_');
    if (cut == std::string_view::npos || data.substr(0, cut) != "GiveCoin") return std::nullopt;
    std::string_view number = data.substr(cut + 1);
    // Only the part up to a further "_" counts, as a split at "_" would give it.
    number = number.substr(0, number.find('_'));
    // from_chars would accept a minus sign, so anything but digits is refused first: "GiveCoin_-5"
    // gives nothing, "GiveCoin_400_x" gives 400.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for 32 bits, such as 3000000000, ends here as no gift.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

void Demo::OnEnabled() {
    NotificationReciveChecking::RegisterNotificationRecive(
        ENGINE_BIND(this, Demo::NotificationRecive));
}

void Demo::OnDisabled() {
    // Must name the same object and method as the registration, so that the listener can be
    // matched.
    NotificationReciveChecking::DeRegisterNotificationRecive(
        ENGINE_BIND(this, Demo::NotificationRecive));
}

void Demo::OnFirstFrame() {
    StartRoutine(ScheduleReminders());
}

engine::Routine Demo::ScheduleReminders() {
    // The wait lets the checker's first frame finish: it finds the scheduler used below and
    // cancels ids 0 to 4, which would otherwise remove the new reminders.
    co_await engine::WaitSeconds{kScheduleDelay};
    notificationSchedule = NotificationReciveChecking::Instance()->NotificationSchedule;
    if (!Settings::isNotifications()) co_return;
    const std::string title = GetEngine().device.app.productName;
    for (const Reminder& r : kReminders)
        notificationSchedule->ScheduleNotification(title, r.text, r.badge, r.delayHours, r.data,
                                                   r.id, TimeFrame::Hours);
}

void Demo::NotificationRecive(std::string data) {
    // Data without a gift leaves currentReward as it was, but the opening is still reported.
    if (const std::optional<std::int32_t> gift = GiftOf(data)) GameManager::currentReward = *gift;
    Analytics::Report(Analytics::NotificationOpenEvent(data));
}
