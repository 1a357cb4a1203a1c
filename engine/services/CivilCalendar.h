#pragma once
// Proleptic Gregorian calendar arithmetic without time zones: dates and times map to whole seconds
// since 1970-01-01 00:00:00 and back. 64-bit throughout, so any field values give a defined result
// (month 13 of one year is January of the next).
#include <cstdint>

namespace engine::civil {

struct Moment {
    std::int64_t year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

[[nodiscard]] bool IsLeapYear(std::int64_t year);
// 0 for a month outside 1..12.
[[nodiscard]] int DaysInMonth(std::int64_t year, std::int64_t month);

[[nodiscard]] std::int64_t ToSeconds(const Moment& m);
[[nodiscard]] Moment FromSeconds(std::int64_t seconds);

}  // namespace engine::civil
