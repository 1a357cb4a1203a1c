/*
 * Runs the cooldown check against a fake device clock and pins what it returns, pays and stores.
 * The usual path is to store a start time under a key, move the clock, run the check, then compare
 * the text, the reward flag, the count and the stored start. The check itself rewrites that start
 * when it pays or cannot use it, so the order of calls within a test matters. The remaining tests
 * cover the formatting of the countdown text.
 */
#include "game/playerdata/TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/playerdata/CooldownText.h"
#include "game/playerdata/LocalCalendar.h"
#include "game/playerdata/PlayerData.h"
#include "tests/playerdata/FakeLocalClock.h"

namespace {

using playerdata_test::FakeLocalClock;
using std::chrono::seconds;

const engine::LocalDateTime kNoon{2024, 3, 10, 12, 0, 0};

class TimeManagerTest : public ::testing::Test {
  protected:
    // The stored start of a cooldown `ago` seconds before the clock's now.
    void StoreStartAgo(const std::string& key, std::int64_t ago) {
        // Going through a seconds count lets the start cross midnight or a year. A negative `ago`
        // lands ahead of the clock: at 12:00:00, -600 stores 12:10:00.
        const std::int64_t now = LocalCalendar::ToSeconds(TimeManager::GetCurrentTime());
        PlayerData::SetTime(key, LocalCalendar::FromSeconds(now - ago));
    }

    struct Check {
        std::string text;
        bool canGiveReward = false;
        std::int32_t totalReward = 0;
    };
    // Starts from false and 0 on each call, because the check adds to the caller's values; the
    // result then shows what this one call contributed.
    static Check RunCheck(const std::string& key, std::int32_t minutes) {
        Check c;
        c.text = TimeManager::GetTimeDifrance(c.canGiveReward, c.totalReward, key, minutes);
        return c;
    }

    // Must stay declared before `clock`: members are initialised in declaration order, and the
    // fake clock is installed on this engine.
    engine::Engine engine;
    FakeLocalClock& clock = FakeLocalClock::InstallOn(engine, kNoon);
};

TEST_F(TimeManagerTest, CurrentTimeIsTheDeviceClock) {
    clock.Set({2025, 12, 31, 23, 59, 58});
    EXPECT_EQ(TimeManager::GetCurrentTime(), CustomTime(2025, 12, 31, 23, 59, 58));
}

struct CooldownCase {
    const char* name;
    std::int64_t storedAgo;  // negative: the start lies ahead of the clock (clock set back)
    std::int32_t minutes;
    const char* text;
    bool canGiveReward;
    std::int32_t totalReward;
};

TEST_F(TimeManagerTest, CooldownCheckCases) {
    // Whole periods are paid and the remainder is dropped: 660 s over 300 s pays 2, and 30 h over
    // 4 h pays 7. With 1500 minutes (90000 s) and 60 s gone, 89940 s are left, shown as
    // 1.00:59:00.
    const CooldownCase cases[] = {
        {"one second short", 299, 5, "00:00:01", false, 0},
        {"exactly one period", 300, 5, "", true, 1},
        {"two periods and an odd minute", 11 * 60, 5, "", true, 2},
        // A start ahead of the clock restarts now: one period, however far ahead it was.
        {"clock set back ten minutes", -10 * 60, 5, "00:05:00", false, 0},
        {"clock once years ahead", -3LL * 365 * 24 * 3600, 240, "04:00:00", false, 0},
        {"thirty hours of daily cooldowns", 30 * 3600, 240, "", true, 7},
        {"more than a day left", 60, 1500, "1.00:59:00", false, 0},
        {"just stored", 0, 240, "04:00:00", false, 0},
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreStartAgo("DailyRewardTime", c.storedAgo);
        const CustomTime before = PlayerData::GetTime("DailyRewardTime");

        const Check got = RunCheck("DailyRewardTime", c.minutes);

        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.canGiveReward, c.canGiveReward);
        EXPECT_EQ(got.totalReward, c.totalReward);
        // The start moves to now on a payout or when it lies ahead of the clock. Otherwise it must
        // stay as it was, or checking often would keep pushing the end of the cooldown away.
        const bool restarts = c.canGiveReward || c.storedAgo < 0;
        EXPECT_EQ(PlayerData::GetTime("DailyRewardTime"),
                  restarts ? TimeManager::GetCurrentTime() : before);
    }
}

TEST_F(TimeManagerTest, NeverStoredKeyReportsNothingAndStoresNothing) {
    const Check got = RunCheck("SpinTime", 5);
    // A key without a start gives a zero countdown with no reward, while a cooldown that has run
    // out gives an empty text with the flag set.
    EXPECT_EQ(got.text, "00:00:00");
    EXPECT_FALSE(got.canGiveReward);
    EXPECT_EQ(got.totalReward, 0);
    EXPECT_TRUE(engine.Prefs().Keys().empty());
    EXPECT_EQ(TimeManager::TimePassed(CustomTime()), seconds(0));
    EXPECT_EQ(TimeManager::TimeRemaining(CustomTime(), 300), seconds(0));
}

// After the clock came back from running ahead, the cooldown runs out one period later, once.
TEST_F(TimeManagerTest, ClockThatRanAheadLocksForOnePeriodOnly) {
    StoreStartAgo("SpinTime", -5LL * 365 * 24 * 3600);
    // This check also stores now as the new start, which is why advancing 299 s leaves one second
    // rather than five years.
    EXPECT_EQ(RunCheck("SpinTime", 5).text, "00:05:00");
    clock.Advance(299);
    EXPECT_EQ(RunCheck("SpinTime", 5).text, "00:00:01");
    clock.Advance(1);
    const Check paid = RunCheck("SpinTime", 5);
    EXPECT_TRUE(paid.canGiveReward);
    EXPECT_EQ(paid.totalReward, 1);
}

// The check adds to what the caller passes in and never clears the flag.
TEST_F(TimeManagerTest, CheckOnlyAddsToTheCallersCount) {
    StoreStartAgo("SpinTime", 600);
    bool can = true;
    std::int32_t total = 3;
    EXPECT_EQ(TimeManager::GetTimeDifrance(can, total, "SpinTime", 5), "");
    // 600 s hold two periods of 300 s, so the 3 passed in becomes 5.
    EXPECT_EQ(total, 5);
    EXPECT_TRUE(can);

    // The payout above restarted the period, so this call adds nothing. The flag is still true
    // from before: a caller that reuses it has to reset it first.
    EXPECT_EQ(TimeManager::GetTimeDifrance(can, total, "SpinTime", 5), "00:05:00");
    EXPECT_TRUE(can);
    EXPECT_EQ(total, 5);
}

TEST_F(TimeManagerTest, PeriodRestartsAtTheCheckAndRunsOutWithTheClock) {
    StoreStartAgo("SpinTime", 0);
    clock.Advance(299);
    EXPECT_EQ(RunCheck("SpinTime", 5).text, "00:00:01");
    clock.Advance(1);
    EXPECT_TRUE(RunCheck("SpinTime", 5).canGiveReward);
    EXPECT_EQ(RunCheck("SpinTime", 5).text, "00:05:00");  // again in the same second
    // The start was stored 120 s later than this new now; counting from it would give 120 + 300 =
    // 420 s.
    clock.Advance(-120);  // the start now lies ahead: one period from now, not seven minutes
    EXPECT_EQ(RunCheck("SpinTime", 5).text, "00:05:00");
}

// Spans the 32-bit seconds count cannot hold: the count sticks at its limit, whichever the sign.
TEST_F(TimeManagerTest, SpansBeyondThirtyTwoBitsSaturateTheCount) {
    PlayerData::SetTime("SpinTime", CustomTime(1900, 1, 1, 0, 0, 0));
    Check got = RunCheck("SpinTime", 1);
    EXPECT_TRUE(got.canGiveReward);
    // 1900 to 2024 is about 3.9 billion seconds, beyond the 32-bit limit, so the elapsed count
    // sticks at 2147483647 and yields 35791394 one-minute periods.
    EXPECT_EQ(got.totalReward, 2147483647 / 60);

    PlayerData::SetTime("SpinTime", CustomTime(2200, 1, 1, 0, 0, 0));
    got = RunCheck("SpinTime", 1);
    EXPECT_FALSE(got.canGiveReward);
    EXPECT_EQ(got.text, "00:01:00");  // a start ahead of the clock: one period from now

    bool can = false;
    // Just 47 below the limit, so adding the 35791394 periods has to stick there rather than wrap
    // to a negative count.
    std::int32_t total = 2147483600;
    PlayerData::SetTime("SpinTime", CustomTime(1900, 1, 1, 0, 0, 0));
    (void)TimeManager::GetTimeDifrance(can, total, "SpinTime", 1);
    EXPECT_EQ(total, 2147483647);
}

// Collects warnings for as long as the object lives. The subscribed lambda holds `this`, so a copy
// would not receive messages and would unsubscribe the same id a second time. `warnings` is
// declared before `id_`, so the vector exists before the subscription starts.
class LogLines {
  public:
    LogLines()
        : id_(engine::Log::Subscribe([this](const engine::LogMessage& m) {
              if (m.type == engine::LogType::Warning) warnings.push_back(m.text);
          })) {}
    ~LogLines() { engine::Log::Unsubscribe(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::vector<std::string> warnings;

  private:
    int id_;
};

// A corrupt store must neither pay out nor leave the cooldown stuck for good.
TEST_F(TimeManagerTest, GarbageStoredTimeIsLoggedAndRestartsTheCooldown) {
    const CustomTime garbage[] = {CustomTime(2024, 13, 40, 25, 61, 61),
                                  CustomTime(2023, 2, 29, 0, 0, 0), CustomTime(-5, 1, -1, 0, 0, 0),
                                  CustomTime(2147483647, 1, 1, 0, 0, 0)};
    for (const CustomTime& t : garbage) {
        SCOPED_TRACE(LocalCalendar::Describe(t));
        PlayerData::SetTime("DailyRewardTime", t);
        // Created inside the loop and after the store call, so the count of one covers this check
        // alone.
        LogLines log;

        const Check got = RunCheck("DailyRewardTime", 240);

        EXPECT_EQ(got.text, "04:00:00");
        EXPECT_FALSE(got.canGiveReward);
        EXPECT_EQ(got.totalReward, 0);
        // The unusable time is replaced by now, so the next check counts down from a valid start.
        EXPECT_EQ(PlayerData::GetTime("DailyRewardTime"), TimeManager::GetCurrentTime());
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_NE(log.warnings[0].find("DailyRewardTime"), std::string::npos);
        EXPECT_EQ(TimeManager::TimePassed(t), seconds(0));
    }
}

TEST_F(TimeManagerTest, PeriodBelowOneMinuteRunsAsOneMinute) {
    StoreStartAgo("SpinTime", 59);
    LogLines log;
    // One minute minus the 59 s gone leaves one second. Nothing is paid, so the start stays put
    // and the second call sees the same remainder, with a warning of its own.
    EXPECT_EQ(RunCheck("SpinTime", 0).text, "00:00:01");
    EXPECT_EQ(RunCheck("SpinTime", -3).text, "00:00:01");
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST(CooldownTextTest, Formats) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The day part appears from 86400 s on, and the sign goes before it. INT64_MIN has no positive
    // counterpart in 64 bits, so the formatter cannot simply negate its input.
    const Case cases[] = {
        {0, "00:00:00"},
        {3 * 3600 + 59 * 60 + 59, "03:59:59"},
        {86399, "23:59:59"},
        {86400, "1.00:00:00"},
        {86400 + 2 * 3600 + 3 * 60 + 4, "1.02:03:04"},
        {-10, "-00:00:10"},
        {-(2 * 86400 + 5), "-2.00:00:05"},
        {123 * 86400, "123.00:00:00"},
        {INT64_MIN, "-106751991167300.15:30:08"},
    };
    for (const Case& c : cases) EXPECT_EQ(CooldownText(seconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
