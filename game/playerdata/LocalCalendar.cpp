/*
 * Translates between three forms of a local time: the stored CustomTime, the device clock's
 * LocalDateTime and a count of seconds. The arithmetic is left to engine::civil. The conversions
 * do not validate, so callers with doubtful values ask IsRealMoment first.
 */
#include "game/playerdata/LocalCalendar.h"

#include <fmt/format.h>

#include "engine/services/CivilCalendar.h"
#include "game/SaturatingMath.h"

namespace LocalCalendar {
namespace {

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

bool IsLeapYear(std::int64_t year) {
    return engine::civil::IsLeapYear(year);
}

int DaysInMonth(std::int64_t year, std::int64_t month) {
    return engine::civil::DaysInMonth(year, month);
}

// Year and month are tested before the day, whose upper limit depends on them: 29 February 2023
// fails against 28. The empty value fails too, as its year is 0.
bool IsRealMoment(const CustomTime& t) {
    return InRange(t.year, 1, 9999) && InRange(t.month, 1, 12) &&
           InRange(t.date, 1, DaysInMonth(t.year, t.month)) && InRange(t.hour, 0, 23) &&
           InRange(t.min, 0, 59) && InRange(t.seconds, 0, 59);
}

std::int64_t ToSeconds(const CustomTime& t) {
    return engine::civil::ToSeconds({t.year, t.month, t.date, t.hour, t.min, t.seconds});
}

CustomTime FromSeconds(std::int64_t seconds) {
    const engine::civil::Moment m = engine::civil::FromSeconds(seconds);
    // A 64-bit count of seconds can reach years far beyond 32 bits, so the year is clamped; the
    // other parts are small enough for a plain cast.
    return CustomTime(SaturateToInt32(m.year), static_cast<std::int32_t>(m.month),
                      static_cast<std::int32_t>(m.day), static_cast<std::int32_t>(m.hour),
                      static_cast<std::int32_t>(m.minute), static_cast<std::int32_t>(m.second));
}

CustomTime FromClock(const engine::LocalDateTime& now) {
    return CustomTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

engine::LocalDateTime ToClock(const CustomTime& t) {
    return engine::LocalDateTime{t.year, t.month, t.date, t.hour, t.min, t.seconds};
}

// The widths are minimums: year 33 prints as "0033", and a five-digit year is not cut.
std::string Describe(const CustomTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.date, t.hour,
                       t.min, t.seconds);
}

}  // namespace LocalCalendar
