// Local notifications: the schedule kept in its own file across launches (and a damaged file),
// replacing and cancelling by id, the delay units, and a reminder's gift with its analytics event.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/Engine.h"
#include "engine/services/CivilCalendar.h"
#include "game/run/GameManager.h"
#include "game/services/AnalyticsSignInHandler.h"
#include "game/services/AppAnalytics.h"
#include "game/services/Demo.h"
#include "game/services/NotificationSchedule.h"
#include "platform/headless/TempDirectory.h"
#include "platform/notifications/NotificationService.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/playerdata/FakeLocalClock.h"

namespace {

using platform::notifications::NotificationService;
using playerdata_test::FakeLocalClock;

// The fire times passed to Reminder all lie after this moment, so nothing is due until a test
// moves the clock.
constexpr engine::LocalDateTime kNoon{2025, 5, 1, 12, 0, 0};

engine::LocalNotification Reminder(const char* data, engine::LocalDateTime when) {
    return {"Tress Run", "text", 1, when, data};
}

// Each call builds a new service on the same directory, which plays the part of a relaunch: it
// knows only what an earlier one wrote to the file. A service already open sees later changes to
// the clock.
std::unique_ptr<NotificationService> Open(const FakeLocalClock& clock,
                                          const platform::TempDirectory& dir) {
    return std::make_unique<NotificationService>(
        clock, dir.Path(), std::make_unique<platform::notifications::LogPresenter>());
}

TEST(NotificationSchedule, SurvivesARelaunchAndReplacesOrCancelsById) {
    platform::TempDirectory dir;
    FakeLocalClock clock(kNoon);
    {
        // The block destroys the first service before the next one reads the file.
        auto service = Open(clock, dir);
        service->Send(0, "channel_id", Reminder("GiveCoin_200", {2025, 5, 2, 8, 0, 0}));
        // Id 0 again: this takes the place of the reminder above, so a single row with
        // GiveCoin_250 is left for it.
        service->Send(0, "channel_id", Reminder("GiveCoin_250", {2025, 5, 2, 9, 0, 0}));
        service->Send(3, "channel_id", Reminder("GiveCoin_1600", {2025, 5, 4, 20, 0, 0}));
        service->Cancel(9);  // never scheduled: nothing happens
        EXPECT_EQ(service->PendingIds(), (std::vector<std::int32_t>{0, 3}));
    }
    auto again = Open(clock, dir);
    EXPECT_EQ(again->PendingIds(), (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(again->Rows().at(0).data, "GiveCoin_250");

    // Due while the app was closed: shown at the first frame, then cleared by "cancel all shown".
    clock.Set({2025, 5, 3, 0, 0, 0});
    // On 3 May at midnight id 0 (2 May, 09:00) is due and id 3 (4 May, 20:00) is not. A delivered
    // row leaves the pending ids but stays in Rows, marked as shown, until CancelAllShown removes
    // it.
    again->DeliverDue();
    EXPECT_EQ(again->PendingIds(), (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(again->Rows().at(0).shown);
    again->CancelAllShown();
    again->Cancel(3);
    // A fresh service finds no rows, so both removals reached the file and not just the memory of
    // the service that made them.
    EXPECT_TRUE(Open(clock, dir)->Rows().empty());
}

TEST(NotificationSchedule, DamagedFileIsMovedAsideAndANewScheduleStarts) {
    platform::TempDirectory dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the service opens the file.
    std::ofstream(dir.Path() / "notifications.db") << "this is not a database, only words";
    FakeLocalClock clock(kNoon);
    auto service = Open(clock, dir);
    service->Send(1, "channel_id", Reminder("GiveCoin_400", {2025, 5, 3, 0, 0, 0}));
    // Read through a second service, so the new schedule must have been saved under the usual
    // name.
    EXPECT_EQ(Open(clock, dir)->PendingIds(), (std::vector<std::int32_t>{1}));
    // Each comparison adds 0 or 1. A total of one shows that the damaged file was kept under
    // another name and that the second opening set nothing more aside.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(aside, 1);
}

TEST(NotificationSchedule, DelayUnitsSetTheFireTime) {
    driver_test::Session s;
    engine::Engine& e = s.Engine();
    auto& scheduler = e.CreateObject("Scheduler").AddComponent<NotificationSchedule>();
    // A cast to a reference throws std::bad_cast if the session carries another kind of
    // notification service.
    auto& service = dynamic_cast<NotificationService&>(*e.device.notifications);
    const auto civil = [](const engine::LocalDateTime& t) {
        return engine::civil::ToSeconds({t.year, t.month, t.day, t.hour, t.minute, t.second});
    };
    const std::int64_t now = civil(e.device.Clock().Now());
    // The same delay of 2 in three units: 2 * 60 = 120 seconds, 2 seconds, and 2 * 3600 = 7200
    // seconds.
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 7, TimeFrame::Min);
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 8, TimeFrame::Sec);
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 9, TimeFrame::Hours);
    EXPECT_EQ(service.Rows().at(7).fireAt - now, 120);
    EXPECT_EQ(service.Rows().at(8).fireAt - now, 2);
    EXPECT_EQ(service.Rows().at(9).fireAt - now, 7200);
    // Three reminders share one channel; scheduling again must not add another.
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].name, "Default Channel");
    // 2.1 seconds carries the clock past id 8 only. Counting single ids, rather than comparing the
    // whole list, leaves room for other pending reminders.
    s.Run("seconds 2.1\n");
    const std::vector<std::int32_t> pending = service.PendingIds();
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 7), 1);
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 8), 0) << "two seconds have passed";
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 9), 1);
}

TEST(ReminderGift, OnlyAGiveCoinWholeNumberSetsTheRewardAndEveryOpenIsReported) {
    std::vector<std::string> events;
    AppAnalytics::SetBackend([&](const std::string& name) { events.push_back(name); });
    AnalyticsSignInHandler::isInitialize = true;
    struct Case {
        const char* data;
        // Empty means that the data carries no valid gift and the reward must stay as it was.
        std::optional<std::int32_t> gift;
    };
    // The refused texts cover letters, another prefix, no digits, a negative number and one above
    // the 32-bit limit of 2147483647.
    const Case cases[] = {{"GiveCoin_800", 800},         {"GiveCoin_abc", std::nullopt},
                          {"Other_800", std::nullopt},   {"GiveCoin_", std::nullopt},
                          {"GiveCoin_-5", std::nullopt}, {"GiveCoin_99999999999", std::nullopt}};
    engine::Engine e;
    auto& demo = e.CreateObject("Demo").AddComponent<Demo>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // 7 is none of the gifts, so a reward left alone can be told from one that was written.
        GameManager::currentReward = 7;
        demo.NotificationRecive(c.data);
        EXPECT_EQ(GameManager::currentReward, c.gift.value_or(7));
        EXPECT_EQ(events.back(), std::string("Notification_OPen_") + c.data);
    }
    // There is no fixture to restore this static state, and the backend refers to the local events
    // vector, which is about to go.
    AnalyticsSignInHandler::isInitialize = false;
    AppAnalytics::SetBackend({});
    GameManager::currentReward = 0;
}

}  // namespace
