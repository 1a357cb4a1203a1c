/*
 * Keeps local notifications and hands them to a presenter once the device clock reaches their fire
 * time. Sending, cancelling and delivering go through the schedule file, whose rows are the shared
 * state, and then recompute the cached earliest unshown fire time. That cache lets the per-frame
 * delivery return early while nothing is due.
 */
#include "platform/notifications/NotificationService.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/services/CivilCalendar.h"

namespace platform::notifications {
namespace {

std::int64_t CivilSeconds(const engine::LocalDateTime& t) {
    return engine::civil::ToSeconds({t.year, t.month, t.day, t.hour, t.minute, t.second});
}

}  // namespace

NotificationService::NotificationService(const engine::LocalClock& clock,
                                         const std::filesystem::path& dataDir,
                                         std::unique_ptr<Presenter> presenter)
    : clock_(clock),
      file_(dataDir,
            [](bool isWarning, const std::string& text) {
                engine::Log::Write(isWarning ? engine::LogType::Warning : engine::LogType::Log,
                                   text);
            }),
      presenter_(std::move(presenter)) {
    // The file's rows are loaded by now, so reminders left from an earlier run can come due on the
    // first delivery.
    FindNextDue();
}

std::int64_t NotificationService::Now() const {
    return CivilSeconds(clock_.Now());
}

void NotificationService::RegisterChannel(const engine::NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const auto& c) { return c.id == channel.id; });
    if (same == channels_.end())
        channels_.push_back(channel);
    else
        *same = channel;
}

void NotificationService::Send(std::int32_t id, const std::string& channelId,
                               const engine::LocalNotification& n) {
    if (std::none_of(channels_.begin(), channels_.end(),
                     [&](const auto& c) { return c.id == channelId; }))
        engine::Log::Warning("Notification " + std::to_string(id) +
                             " is sent on a channel that was never registered: " + channelId);
    // Must precede Put, which stores the row with shown as false and so loses the sign that the
    // old notification was presented.
    if (presenter_ && file_.Rows().count(id) != 0 && file_.Rows().at(id).shown)
        presenter_->Withdraw(id);
    file_.Put(id, {channelId, n.title, n.text, n.badge, CivilSeconds(n.fireTime), n.data, false});
    FindNextDue();
}

void NotificationService::Cancel(std::int32_t id) {
    if (presenter_) presenter_->Withdraw(id);
    file_.Remove(id);
    FindNextDue();
}

void NotificationService::CancelAllShown() {
    // Withdraw needs the ids, so it runs before RemoveShown erases them; shown rows do not count
    // towards nextDue_, which therefore stays right.
    if (presenter_)
        for (const auto& [id, row] : file_.Rows())
            if (row.shown) presenter_->Withdraw(id);
    file_.RemoveShown();
}

std::optional<std::string> NotificationService::TakeOpeningData() {
    return std::exchange(openingData_, std::nullopt);
}

void NotificationService::DeliverDue() {
    if (!nextDue_) return;
    const std::int64_t now = Now();
    if (now < *nextDue_) return;
    // With fire times 100 and 160 and the clock at 130, only the first is collected, and nextDue_
    // ends up as 160.
    std::vector<std::int32_t> due;
    for (const auto& [id, row] : file_.Rows())
        if (!row.shown && row.fireAt <= now) due.push_back(id);
    for (std::int32_t id : due) {
        // Done with or without a presenter, so the row is not collected again next frame.
        file_.MarkShown(id);
        const ScheduledRow& row = file_.Rows().at(id);
        if (presenter_) presenter_->Show({id, row.title, row.text, row.data});
    }
    FindNextDue();
}

std::vector<std::int32_t> NotificationService::PendingIds() const {
    const std::int64_t now = Now();
    std::vector<std::int32_t> ids;
    // A row that is due but not yet delivered is left out too; ids ascend with the map's order.
    for (const auto& [id, row] : file_.Rows())
        if (!row.shown && row.fireAt > now) ids.push_back(id);
    return ids;
}

void NotificationService::FindNextDue() {
    nextDue_.reset();
    for (const auto& [id, row] : file_.Rows())
        if (!row.shown && (!nextDue_ || row.fireAt < *nextDue_)) nextDue_ = row.fireAt;
}

}  // namespace platform::notifications
