/*
 * Converts calendar fields to seconds and back by way of a day number. Rounding divisions down
 * keeps the remainders non-negative, so moments before 1970 pass through the same formulas as
 * later ones.
 */
#include "engine/services/CivilCalendar.h"

namespace engine::civil {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Plain division truncates towards zero; this rounds down, so second -1 falls on day -1 at
// 23:59:59.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 (eras of 400 years, years starting in March so leap days come last).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Brings any month into 1..12 and moves the year along: month 0 becomes December of the year
    // before.
    y += FloorDiv(m - 1, 12);
    m = m - 1 - FloorDiv(m - 1, 12) * 12 + 1;
    if (m <= 2) --y;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // The fraction yields the days before a month counted from March, for example 31 for April.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The subtraction makes 1970-01-01 day zero; FromSeconds adds the same number back.
    return era * 146097 + doe - 719468;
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

std::int64_t ToSeconds(const Moment& m) {
    return DaysFromCivil(m.year, m.month, m.day) * kSecondsPerDay + m.hour * 3600 + m.minute * 60 +
           m.second;
}

Moment FromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t inDay = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Taking out the leap days first keeps the era's last day, 146096, in year 399 instead of
    // spilling into 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    Moment m;
    m.day = doy - (153 * mp + 2) / 5 + 1;
    m.month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year that began before them, hence the added
    // one.
    m.year = yoe + era * 400 + (m.month <= 2 ? 1 : 0);
    m.hour = inDay / 3600;
    m.minute = inDay / 60 % 60;
    m.second = inDay % 60;
    return m;
}

}  // namespace engine::civil
