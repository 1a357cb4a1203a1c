// The headless device clock: calendar arithmetic, and time that moves with the game and the script.
#include <gtest/gtest.h>

#include "platform/headless/CivilTime.h"
#include "platform/headless/HeadlessClock.h"

namespace {

using engine::LocalDateTime;
using platform::FormatLocalDateTime;
using platform::ParseLocalDateTime;

// Checks the headless device's time in two layers: the conversions between date text, calendar
// fields and seconds since 1970, then a clock built on them that follows the engine's game time.
// The clock keeps a reference point that frames, Shift and Set all move, so the steps of its test
// depend on their order.
TEST(CivilTime, ConvertsBothWays) {
    struct Case {
        const char* text;
        std::int64_t seconds;
    };
    // The rows sit on edges. -1 must round down into 1969, 2000 has a 29 February, and 2100 has
    // none, so its 1 March is 31 + 28 = 59 days after New Year. Years 1 and 9999 are the ends of
    // the range.
    const Case cases[] = {
        {"1970-01-01T00:00:00", 0},
        {"1969-12-31T23:59:59", -1},
        {"2000-02-29T12:00:00", 951825600},
        {"2024-03-10T12:00:00", 1710072000},
        {"2100-03-01T00:00:00", 4107542400},
        {"0001-01-01T00:00:00", -62135596800},
        {"9999-12-31T23:59:59", 253402300799},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto t = ParseLocalDateTime(c.text);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(platform::ToCivilSeconds(*t), c.seconds);
        EXPECT_EQ(FormatLocalDateTime(platform::FromCivilSeconds(c.seconds)), c.text);
    }
}

TEST(CivilTime, RefusesOtherFormsAndImpossibleDates) {
    // "+024" has the right length, so a number reader that takes a sign would let it through; each
    // position must hold a digit.
    for (const char* text : {"2023-02-29T00:00:00", "2100-02-29T00:00:00", "2024-13-01T00:00:00",
                             "2024-04-31T00:00:00", "2024-03-10T24:00:00", "2024-03-10T12:60:00",
                             "2024-3-10T12:00:00", "2024-03-10 12:00:00", "0000-01-01T00:00:00",
                             "2024-03-10T12:00:00Z", "+024-03-10T12:00:00", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseLocalDateTime(text).has_value());
    }
}

TEST(HeadlessClock, AdvancesWithGameTimeAndMovesBothWays) {
    engine::Time time;
    // Raised so that the one-second frames below count in full.
    time.SetMaxDeltaTime(10);
    platform::HeadlessClock clock(time, *ParseLocalDateTime("2024-12-31T23:59:58"));
    // 59 frames make 59/60 s, so the shown second must not change yet.
    for (int i = 0; i < 59; ++i) time.BeginFrame(1.0 / 60);
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2024-12-31T23:59:58");
    time.BeginFrame(1.0 / 60);  // one second of frames, summed with rounding
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2024-12-31T23:59:59");
    time.BeginFrame(1);
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2025-01-01T00:00:00");

    // Midnight less 120.5 s is 23:57:59.5, and the half second is cut off, not rounded up.
    clock.Shift(-120.5);
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2024-12-31T23:57:59");
    clock.Set(*ParseLocalDateTime("2024-02-28T23:59:59"));
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2024-02-28T23:59:59");
    time.BeginFrame(1);
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2024-02-29T00:00:00");

    clock.Shift(1e300);  // past the calendar: held at its last second
    EXPECT_EQ(FormatLocalDateTime(clock.Now()), "9999-12-31T23:59:59");
}

}  // namespace
