/*
 * Holds LocalCalendar to a two-way mapping between date fields and a signed count of seconds, and
 * to a check that tells real dates from impossible ones. The two are separate: ToSeconds also
 * takes fields that IsRealMoment refuses and still returns a count. Tables of cases drive the
 * checks, with Describe labelling the row that failed.
 */
#include "game/playerdata/LocalCalendar.h"

#include <gtest/gtest.h>

namespace {

struct MomentCase {
    CustomTime time;
    std::int64_t seconds;
};

// Known seconds since 1970-01-01 00:00:00 across the boundaries that trip calendar code.
TEST(LocalCalendarTest, MomentsMapToSecondsAndBack) {
    // The -1 row needs rounding down: dividing -1 by 86400 truncates to day 0, while the right day
    // is the one before. The year 2100 row has no 29 February in front of it, unlike the 2024 one.
    const MomentCase cases[] = {
        {CustomTime(1970, 1, 1, 0, 0, 0), 0},
        {CustomTime(1969, 12, 31, 23, 59, 59), -1},
        {CustomTime(2000, 2, 29, 12, 0, 0), 951825600},
        {CustomTime(2024, 3, 1, 0, 0, 0), 1709251200},
        {CustomTime(2023, 12, 31, 23, 59, 59), 1704067199},
        {CustomTime(2100, 3, 1, 0, 0, 0), 4107542400},
        {CustomTime(1, 1, 1, 0, 0, 0), -62135596800},
        {CustomTime(9999, 12, 31, 23, 59, 59), 253402300799},
    };
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(LocalCalendar::Describe(c.time));
        EXPECT_EQ(LocalCalendar::ToSeconds(c.time), c.seconds);
        EXPECT_EQ(LocalCalendar::FromSeconds(c.seconds), c.time);
    }
}

TEST(LocalCalendarTest, OnlyDatesAClockCanShowAreReal) {
    struct Case {
        CustomTime time;
        bool real;
    };
    // A year divisible by 100 is a leap year only if 400 divides it too, so 29 February passes in
    // 2000 and fails in 2100. Years 0 and 10000 fall just outside the accepted range.
    const Case cases[] = {
        {CustomTime(2024, 2, 29, 23, 59, 59), true},
        {CustomTime(2023, 2, 29, 0, 0, 0), false},
        {CustomTime(2100, 2, 29, 0, 0, 0), false},
        {CustomTime(2000, 2, 29, 0, 0, 0), true},
        {CustomTime(2024, 4, 31, 0, 0, 0), false},
        {CustomTime(2024, 13, 1, 0, 0, 0), false},
        {CustomTime(2024, 0, 1, 0, 0, 0), false},
        {CustomTime(2024, 1, -3, 0, 0, 0), false},
        {CustomTime(2024, 1, 1, 24, 0, 0), false},
        {CustomTime(2024, 1, 1, 0, 60, 0), false},
        {CustomTime(2024, 1, 1, 0, 0, 60), false},
        {CustomTime(2024, 1, 1, 0, 0, -1), false},
        {CustomTime(0, 1, 1, 0, 0, 0), false},
        {CustomTime(10000, 1, 1, 0, 0, 0), false},
        {CustomTime(2147483647, 12, 31, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalCalendar::Describe(c.time));
        EXPECT_EQ(LocalCalendar::IsRealMoment(c.time), c.real);
    }
}

// Whatever a corrupt store holds, the arithmetic stays defined (the sanitizer build checks this).
TEST(LocalCalendarTest, ExtremeFieldsGiveADefinedCount) {
    const std::int32_t lo = -2147483647 - 1;
    const std::int32_t hi = 2147483647;
    const CustomTime extremes[] = {CustomTime(hi, hi, hi, hi, hi, hi),
                                   CustomTime(lo, lo, lo, lo, lo, lo)};
    for (const CustomTime& t : extremes) {
        const std::int64_t s = LocalCalendar::ToSeconds(t);
        (void)LocalCalendar::FromSeconds(s);
    }
    // Month 13 carries into the next year instead of failing: both sides are 1704067200, one
    // second after the 2023-12-31 23:59:59 row above.
    EXPECT_EQ(LocalCalendar::ToSeconds(CustomTime(2023, 13, 1, 0, 0, 0)),
              LocalCalendar::ToSeconds(CustomTime(2024, 1, 1, 0, 0, 0)));
}

}  // namespace
