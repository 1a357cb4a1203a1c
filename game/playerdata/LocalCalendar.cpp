#include "game/playerdata/LocalCalendar.h"

#include <fmt/format.h>

#include "game/SaturatingMath.h"

namespace LocalCalendar {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y += FloorDiv(m - 1, 12);
    m = FloorMod(m - 1, 12) + 1;
    if (m <= 2) --y;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year, month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, std::int64_t month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

bool IsRealMoment(const CustomTime& t) {
    return InRange(t.year, 1, 9999) && InRange(t.month, 1, 12) &&
           InRange(t.date, 1, DaysInMonth(t.year, t.month)) && InRange(t.hour, 0, 23) &&
           InRange(t.min, 0, 59) && InRange(t.seconds, 0, 59);
}

std::int64_t ToSeconds(const CustomTime& t) {
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.date);
    return days * kSecondsPerDay + static_cast<std::int64_t>(t.hour) * 3600 +
           static_cast<std::int64_t>(t.min) * 60 + t.seconds;
}

CustomTime FromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t inDay = seconds - days * kSecondsPerDay;
    const Civil c = CivilFromDays(days);
    return CustomTime(SaturateToInt32(c.year), static_cast<std::int32_t>(c.month),
                      static_cast<std::int32_t>(c.day), static_cast<std::int32_t>(inDay / 3600),
                      static_cast<std::int32_t>(inDay / 60 % 60),
                      static_cast<std::int32_t>(inDay % 60));
}

CustomTime FromClock(const engine::LocalDateTime& now) {
    return CustomTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

engine::LocalDateTime ToClock(const CustomTime& t) {
    return engine::LocalDateTime{t.year, t.month, t.date, t.hour, t.min, t.seconds};
}

std::string Describe(const CustomTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.date, t.hour,
                       t.min, t.seconds);
}

}  // namespace LocalCalendar
