// Local notifications: the schedule kept in its own file across launches (and a damaged file),
// replacing and cancelling by id, the delay units, and a reminder's gift with its analytics event.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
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
#include "tests/prefs/FullDisks.h"

namespace {

using platform::notifications::NotificationService;
using playerdata_test::FakeLocalClock;

// Checks the notification schedule at three levels: NotificationService over a temporary folder
// with a hand-set clock, ScheduleFile alone on a full disk, and the game's own components inside
// an engine. A relaunch is played by opening a second service on the same folder, so what it
// reports must have come from the file. Time moves only when a test sets the clock or runs the
// session's frames. Reminders sent at kNoon all fall due later, so nothing is delivered until the
// clock is moved.
constexpr engine::LocalDateTime kNoon{2025, 5, 1, 12, 0, 0};

// The fields are filled by position, so their order must follow engine::LocalNotification. Only
// the data and the due time vary, and the data tells one reminder from another.
engine::LocalNotification Reminder(const char* data, engine::LocalDateTime when) {
    return {"Tress Run", "text", 1, when, data};
}

// The service reads the caller's clock rather than a copy of it: a later clock.Set() changes what
// is due. The clock must therefore outlive the service.
std::unique_ptr<NotificationService> Open(const FakeLocalClock& clock,
                                          const platform::TempDirectory& dir) {
    return std::make_unique<NotificationService>(
        clock, dir.Path(), std::make_unique<platform::notifications::LogPresenter>());
}

TEST(NotificationSchedule, SurvivesARelaunchAndReplacesOrCancelsById) {
    platform::TempDirectory dir;
    FakeLocalClock clock(kNoon);
    {
        auto service = Open(clock, dir);
        // Nothing is written, not even an empty schedule, until there is a reminder to keep.
        service->Cancel(0);
        service->CancelAllShown();
        service->DeliverDue();
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "notifications.db"));
        service->Send(0, "channel_id", Reminder("GiveCoin_200", {2025, 5, 2, 8, 0, 0}));
        // Same id as the line above, so this replaces that reminder instead of adding one: the row
        // for id 0 ends up with GiveCoin_250.
        service->Send(0, "channel_id", Reminder("GiveCoin_250", {2025, 5, 2, 9, 0, 0}));
        service->Send(3, "channel_id", Reminder("GiveCoin_1600", {2025, 5, 4, 20, 0, 0}));
        service->Cancel(9);  // never scheduled: nothing happens
        EXPECT_EQ(service->PendingIds(), (std::vector<std::int32_t>{0, 3}));
    }
    // The first service was destroyed with its block, so these ids and this data can only be read
    // back from the file.
    auto again = Open(clock, dir);
    EXPECT_EQ(again->PendingIds(), (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(again->Rows().at(0).data, "GiveCoin_250");

    // Due while the app was closed: shown at the first frame, then cleared by "cancel all shown".
    clock.Set({2025, 5, 3, 0, 0, 0});
    // Midnight on 3 May is past id 0's time (2 May, 9:00) and before id 3's (4 May, 20:00), so
    // just one of the two is delivered.
    again->DeliverDue();
    EXPECT_EQ(again->PendingIds(), (std::vector<std::int32_t>{3}));
    // Delivery does not delete the row: it leaves PendingIds() but stays in Rows(), marked as
    // shown.
    EXPECT_TRUE(again->Rows().at(0).shown);
    again->CancelAllShown();
    again->Cancel(3);
    // Opened while the earlier service is still alive, so the removals must reach the file as they
    // are made, not when the service is destroyed.
    EXPECT_TRUE(Open(clock, dir)->Rows().empty());
}

TEST(NotificationSchedule, DamagedFileIsMovedAsideAndANewScheduleStarts) {
    platform::TempDirectory dir;
    // The unnamed stream closes at the end of this statement, so the words are on disk before the
    // service opens the file.
    std::ofstream(dir.Path() / "notifications.db") << "this is not a database, only words";
    FakeLocalClock clock(kNoon);
    auto service = Open(clock, dir);
    service->Send(1, "channel_id", Reminder("GiveCoin_400", {2025, 5, 3, 0, 0, 0}));
    // A second service sees the reminder while the first is still open, which shows that the new
    // schedule is written to disk and not just held in memory.
    EXPECT_EQ(Open(clock, dir)->PendingIds(), (std::vector<std::int32_t>{1}));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    // Exactly one: the damaged file was set aside once, and the second opening found the new file
    // sound.
    EXPECT_EQ(aside, 1);
}

// A full disk is no damage: the schedule's file is kept exactly as it is, its rows are read, and
// the launch goes on with the schedule in memory after one warning, however many changes follow.
TEST(NotificationSchedule, AFullDiskKeepsTheFileAndTheScheduleLastsInMemory) {
    using platform::notifications::ScheduledRow;
    using platform::notifications::ScheduleFile;
    // No room at all: the file-size limit stops every write past the schedule's own size, the
    // tmpfs is filled to the last byte.
    const std::function<bool(const std::filesystem::path&)> fillUp[] = {
        [](const std::filesystem::path& folder) {
            // Has to run after the two rows are saved, because the limit is the size the file has
            // at this moment.
            return prefs_test::SetFileSizeLimit(
                std::filesystem::file_size(folder / ScheduleFile::kFileName));
        },
        [](const std::filesystem::path& folder) {
            std::ofstream ballast(folder / "ballast", std::ios::binary);
            const std::string block(4096, 'b');
            // The loop's work is in its condition. Each block is flushed so that a full disk fails
            // the stream at once instead of leaving the bytes in the buffer; 1000 blocks
            // (4,096,000 bytes) is the upper bound.
            for (int i = 0; i < 1000 && ballast.write(block.data(), block.size()).flush(); ++i) {
            }
            return std::filesystem::file_size(folder / "ballast") > 0;
        },
    };
    // The order must match fillUp, since d indexes both.
    const prefs_test::FullDisk* disks[] = {&prefs_test::kFileSizeLimit, &prefs_test::kSmallTmpfs};
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(disks[d]->name);
        platform::TempDirectory scratch;
        // The child answers in text: empty for a pass, a SKIP prefix when the disk cannot be set
        // up, otherwise what went wrong.
        const std::string report = prefs_test::RunInChild([&]() -> std::string {
            const std::optional<std::filesystem::path> folder = disks[d]->prepare(scratch.Path());
            if (!folder) return "SKIP: cannot mount a tmpfs here";
            std::vector<std::string> warnings;
            const auto report = [&](bool isWarning, const std::string& text) {
                if (isWarning) warnings.push_back(text);
            };
            const ScheduledRow row{"channel_id", "Tress Run", "text", 1, 1000, "GiveCoin_400"};
            {
                // The block closes the file before its bytes are read for the later comparison.
                ScheduleFile file(*folder, report);
                file.Put(1, row);
                file.Put(2, row);
            }
            const std::filesystem::path path = *folder / ScheduleFile::kFileName;
            const std::string before = prefs_test::ReadBytes(path);
            if (!fillUp[d](*folder)) return "could not fill the disk";
            {
                ScheduleFile file(*folder, report);
                if (file.OnDisk()) return "the schedule opened for writing on a full disk";
                if (file.Rows().size() != 2) return "the saved rows were not read";
                file.Put(3, row);
                file.Remove(1);
                // Two saved rows plus id 3 minus id 1 makes two again, so the size alone would not
                // show a change; id 3 must be there as well.
                if (file.Rows().size() != 2 || !file.Rows().contains(3))
                    return "changes are lost in memory";
            }
            if (warnings.size() != 1) return std::to_string(warnings.size()) + " warnings";
            if (warnings[0].find("kept as it is") == std::string::npos) return warnings[0];
            if (prefs_test::ReadBytes(path) != before) return "the file was changed";
            for (const auto& entry : std::filesystem::directory_iterator(*folder))
                if (entry.path().string().find(".corrupt-") != std::string::npos)
                    return "moved aside: " + entry.path().string();
            return "";
        });
        if (report.starts_with("SKIP")) {
            std::cout << "[  SKIPPED ] " << disks[d]->name << ": " << report << "\n";
            // Goes on to the next disk, where GTEST_SKIP would leave the whole test.
            continue;
        }
        EXPECT_EQ(report, "");
    }
}

TEST(NotificationSchedule, DelayUnitsSetTheFireTime) {
    driver_test::Session s;
    engine::Engine& e = s.Engine();
    auto& scheduler = e.CreateObject("Scheduler").AddComponent<NotificationSchedule>();
    // A cast to a reference throws std::bad_cast if the engine has another kind of notification
    // device, so the test cannot go on with a wrong one.
    auto& service = dynamic_cast<NotificationService&>(*e.device.notifications);
    const auto civil = [](const engine::LocalDateTime& t) {
        return engine::civil::ToSeconds({t.year, t.month, t.day, t.hour, t.minute, t.second});
    };
    // No frame runs between this reading and the three calls, so the differences below are the
    // bare delays.
    const std::int64_t now = civil(e.device.Clock().Now());
    // The delay is 2 in all three calls and only the unit differs: 2 minutes give 120 seconds, 2
    // seconds give 2, 2 hours give 7200. The ids 7, 8 and 9 find the rows again.
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 7, TimeFrame::Min);
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 8, TimeFrame::Sec);
    scheduler.ScheduleNotification("T", "M", 1, 2, "d", 9, TimeFrame::Hours);
    EXPECT_EQ(service.Rows().at(7).fireAt - now, 120);
    EXPECT_EQ(service.Rows().at(8).fireAt - now, 2);
    EXPECT_EQ(service.Rows().at(9).fireAt - now, 7200);
    // Three reminders, yet one channel: scheduling again does not add another.
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].name, "Default Channel");
    // Just past the 2 seconds of id 8 and far short of the 120 and 7200 of the others.
    s.Run("seconds 2.1\n");
    const std::vector<std::int32_t> pending = service.PendingIds();
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 7), 1);
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 8), 0) << "two seconds have passed";
    EXPECT_EQ(std::count(pending.begin(), pending.end(), 9), 1);
}

TEST(ReminderGift, OnlyAGiveCoinWholeNumberSetsTheRewardAndEveryOpenIsReported) {
    std::vector<std::string> events;
    // The backend holds a reference to the local events, so it must be replaced before this test
    // returns.
    AppAnalytics::SetBackend([&](const std::string& name) { events.push_back(name); });
    AnalyticsSignInHandler::isInitialize = true;
    struct Case {
        const char* data;
        std::optional<std::int32_t> gift;
    };
    // Only the first is accepted. The others fail on letters, another prefix, no digits, a minus
    // sign, and a number above the 32-bit maximum of 2147483647.
    const Case cases[] = {{"GiveCoin_800", 800},         {"GiveCoin_abc", std::nullopt},
                          {"Other_800", std::nullopt},   {"GiveCoin_", std::nullopt},
                          {"GiveCoin_-5", std::nullopt}, {"GiveCoin_99999999999", std::nullopt}};
    engine::Engine e;
    auto& demo = e.CreateObject("Demo").AddComponent<Demo>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Set anew for each case, as the first leaves 800 behind. No case gives 7, so finding 7
        // means the reward was not touched.
        GameManager::currentReward = 7;
        demo.NotificationRecive(c.data);
        EXPECT_EQ(GameManager::currentReward, c.gift.value_or(7));
        // Refused data is reported too, with its full text in the event's name. As each case's
        // data differs, an event left from the case before would not match.
        EXPECT_EQ(events.back(), std::string("Notification_OPen_") + c.data);
    }
    // These are statics that outlive the test, so they are put back for the tests that follow.
    AnalyticsSignInHandler::isInitialize = false;
    AppAnalytics::SetBackend({});
    GameManager::currentReward = 0;
}

}  // namespace
