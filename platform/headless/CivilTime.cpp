/*
 * Converts between calendar fields, a count of seconds and fixed-width text. The calendar
 * arithmetic is left to engine::civil; the parser here checks form first, then ranges, and returns
 * nothing on the first failure.
 */
#include "platform/headless/CivilTime.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/services/CivilCalendar.h"

namespace platform {
namespace {

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + pos;
    // Checked by hand because from_chars would take a minus sign and would stop quietly at the
    // first other character, reading "1x" as 1.
    for (std::size_t i = 0; i < width; ++i)
        if (first[i] < '0' || first[i] > '9') return std::nullopt;
    std::from_chars(first, first + width, value);
    return value;
}

}  // namespace

std::int64_t ToCivilSeconds(const engine::LocalDateTime& t) {
    return engine::civil::ToSeconds({t.year, t.month, t.day, t.hour, t.minute, t.second});
}

engine::LocalDateTime FromCivilSeconds(std::int64_t seconds) {
    const engine::civil::Moment m = engine::civil::FromSeconds(seconds);
    // The headless clock keeps within years 1..9999, so every field fits an int.
    return {static_cast<int>(m.year), static_cast<int>(m.month),  static_cast<int>(m.day),
            static_cast<int>(m.hour), static_cast<int>(m.minute), static_cast<int>(m.second)};
}

std::optional<engine::LocalDateTime> ParseLocalDateTime(std::string_view text) {
    // The length test comes first, as it makes the fixed positions valid to read.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2),
               h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    // The month is checked before DaysInMonth is asked about it. Hours, minutes and seconds need
    // only an upper limit, since Digits yields no negatives; a leap second of 60 is refused.
    if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > engine::civil::DaysInMonth(*y, *mo) ||
        *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    return engine::LocalDateTime{*y, *mo, *d, *h, *mi, *s};
}

// Zero padding keeps the fixed positions the parser needs: year 5 is written 0005.
std::string FormatLocalDateTime(const engine::LocalDateTime& t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

}  // namespace platform
