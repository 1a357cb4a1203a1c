/*
 * Formats a span by taking the sign off first and splitting the magnitude, so the divisions never
 * meet a negative number.
 */
#include "game/playerdata/CooldownText.h"

#include <fmt/format.h>

#include <cstdint>

std::string CooldownText(std::chrono::seconds span) {
    const std::int64_t s = span.count();
    // The magnitude in unsigned arithmetic, so even the most negative span has one.
    const std::uint64_t magnitude =
        s < 0 ? 0 - static_cast<std::uint64_t>(s) : static_cast<std::uint64_t>(s);
    // For 93784 seconds: 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, giving
    // "1.02:03:04".
    const std::uint64_t days = magnitude / 86400;
    const std::uint64_t hours = magnitude / 3600 % 24;
    const std::uint64_t minutes = magnitude / 60 % 60;
    const std::uint64_t seconds = magnitude % 60;
    std::string text = s < 0 ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return text;
}
