// Rewards against a player who walks the device clock: whatever the walk, the daily reward and
// the wheel's spins are paid no faster than real time allows. Each walk runs on the real screens
// of a launched app, claiming after every move, and is judged by the coins and spins paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/playerdata/PlayerData.h"
#include "platform/headless/TempDirectory.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using driver_test::Session;

constexpr const char* kDayBack = "clock -86400\n";
constexpr const char* kDayForward = "clock +86400\n";
constexpr const char* kYearAhead = "clock +31536000\n";
constexpr const char* kYearBack = "clock -31536000\n";
// Four hours of game time: one daily period, enough spins to fill the wheel.
constexpr const char* kFourHoursPass = "dt 10\nseconds 14400\ndt 0.0166667\n";

struct Walk {
    const char* name;
    std::string before;              // clock moves before the first visit
    std::vector<std::string> moves;  // each followed by a refresh and a claim
    std::int32_t coins;              // paid by the daily reward, the first claim's 50 included
    std::int32_t spins;              // refilled from none
};

std::vector<Walk> Walks() {
    std::vector<std::string> backAndForth;
    for (int i = 0; i < 5; ++i) backAndForth.insert(backAndForth.end(), {kDayBack, kDayForward});
    return {
        {"back a day", "", {kDayBack}, 50, 0},
        {"forward a day", "", {kDayForward}, 50, 0},
        {"back a day and forward again, five times", "", backAndForth, 50, 0},
        {"ten years forward", "", {"clock +315360000\n"}, 50, 0},
        {"ten years back", "", {"clock -315360000\n"}, 50, 0},
        {"back a day, then four hours pass", "", {kDayBack, kFourHoursPass}, 100, 5},
        {"four hours pass, the clock untouched", "", {kFourHoursPass}, 100, 5},
        // A clock a year ahead at the first visit, then put right: one period later it pays.
        {"ahead a year, then right", kYearAhead, {kYearBack, kFourHoursPass}, 100, 5},
    };
}

// `opened` runs once the screen is up (the first claim, or emptying the wheel its first visit
// filled); `claim` after every move.
std::string Script(const Walk& walk, const char* screen, const char* opened, const char* claim) {
    std::string text = "clock set 2025-05-01T12:00:00\npref set CCPA int 1\n" + walk.before +
                       "scene " + screen + "\nframes 2\n" + opened;
    for (const std::string& move : walk.moves) text += move + "seconds 1.1\n" + claim;
    return text;
}

TEST(ClockWalks, PayNoFasterThanRealTime) {
    for (const Walk& walk : Walks()) {
        SCOPED_TRACE(walk.name);
        {
            Session daily;
            ASSERT_EQ(daily.Run(Script(walk, "DailyReward", "tap onClamButtonClick\n",
                                       "tap onClamButtonClick\n")),
                      0)
                << daily.Output();
            EXPECT_EQ(PlayerData::Coins(), walk.coins);
        }
        {
            Session spin;
            ASSERT_EQ(spin.Run(Script(walk, "Spin", "pref set spins int 0\n", "")), 0)
                << spin.Output();
            EXPECT_EQ(PlayerData::Spins(), walk.spins);
        }
    }
}

// Between launches only the device clock tells how much time passed: a clock set back while the
// game was closed pays nothing and lengthens no wait, and a clock that was ahead at the last launch
// and is right at this one keeps the wait within one period.
TEST(ClockWalks, BetweenLaunchesAClockSetBackPaysNothingAndLocksAtMostOnePeriod) {
    struct Case {
        const char* name;
        const char* firstClock;
        const char* nextClock;
        const char* shownAtOnce;  // the wait the screen shows on opening
    };
    const Case cases[] = {
        {"set back a day", "2025-05-01T12:00:00", "2025-04-30T12:00:00", "03:59:5"},
        {"ahead a year, then right", "2026-05-01T12:00:00", "2025-05-01T12:00:00", "03:59:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TempDirectory dir;
        app::Options options;
        options.dataDir = dir.Path();
        {
            Session first(options);
            ASSERT_EQ(first.Run(std::string("clock set ") + c.firstClock +
                                "\npref set CCPA int 1\nscene DailyReward\nframes 2\n"
                                "tap onClamButtonClick\n"),
                      0);
            EXPECT_EQ(PlayerData::Coins(), 50);
        }
        Session next(options);
        ASSERT_EQ(next.Run(std::string("clock set ") + c.nextClock +
                           "\nscene DailyReward\nseconds 1.1\ntap onClamButtonClick\n"
                           "expect shown-prefix \"" +
                           c.shownAtOnce + "\"\n" + kFourHoursPass +
                           "seconds 1.1\ntap onClamButtonClick\n"),
                  0)
            << next.Output();
        EXPECT_EQ(PlayerData::Coins(), 100);
    }
}

}  // namespace
