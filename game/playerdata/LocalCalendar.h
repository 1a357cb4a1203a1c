#pragma once
// Gregorian calendar arithmetic on local dates and times, with no time zone: a date and time maps
// to a count of seconds since 1970-01-01 00:00:00 and back. 64-bit throughout, so any 32-bit field
// values give a defined result.
#include <cstdint>
#include <string>

#include "engine/services/LocalClock.h"
#include "game/playerdata/CustomTime.h"

namespace LocalCalendar {

[[nodiscard]] bool IsLeapYear(std::int64_t year);
// 0 for a month outside 1..12.
[[nodiscard]] int DaysInMonth(std::int64_t year, std::int64_t month);

// A moment a device clock can show: years 1 to 9999, every field in its calendar range.
[[nodiscard]] bool IsRealMoment(const CustomTime& t);

// Seconds since 1970-01-01 00:00:00. Meant for real moments; other field values are folded into
// the count arithmetically (month 13 of one year is January of the next).
[[nodiscard]] std::int64_t ToSeconds(const CustomTime& t);
[[nodiscard]] CustomTime FromSeconds(std::int64_t seconds);

[[nodiscard]] CustomTime FromClock(const engine::LocalDateTime& now);
[[nodiscard]] engine::LocalDateTime ToClock(const CustomTime& t);

// "YYYY-MM-DD HH:MM:SS", for log lines.
[[nodiscard]] std::string Describe(const CustomTime& t);

}  // namespace LocalCalendar
