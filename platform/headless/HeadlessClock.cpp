/*
 * Keeps a settable local clock as one number, the civil seconds read at game time 0, and adds the
 * current game time on every reading. Moving the clock changes only that offset, so game time is
 * never touched.
 */
#include "platform/headless/HeadlessClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/headless/CivilTime.h"

namespace platform {

engine::LocalDateTime RealLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // On failure the result is a default date. tm counts years from 1900 and months from 0, and a
    // leap second of 60 is read as 59.
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

HeadlessClock::HeadlessClock(const engine::Time& gameTime)
    : HeadlessClock(gameTime, RealLocalTime()) {}

HeadlessClock::HeadlessClock(const engine::Time& gameTime, const engine::LocalDateTime& start)
    : gameTime_(gameTime), atGameStart_(static_cast<double>(ToCivilSeconds(start))) {}

engine::LocalDateTime HeadlessClock::Now() const {
    // Clamped to the years 1-9999 so that any shift reads back as a calendar date.
    static const double kFirst = static_cast<double>(ToCivilSeconds({1, 1, 1, 0, 0, 0}));
    static const double kLast = static_cast<double>(ToCivilSeconds({9999, 12, 31, 23, 59, 59}));
    // A frame landing a hair before a full second still counts it.
    const double total = std::floor(atGameStart_ + gameTime_.Now() + engine::kTimeEpsilon);
    // Clamping before the cast also keeps huge shifts within the integer's range.
    return FromCivilSeconds(static_cast<std::int64_t>(std::clamp(total, kFirst, kLast)));
}

double HeadlessClock::Reading() const {
    return atGameStart_ + gameTime_.Now();
}

// Solves for the offset: a reading of 1000 at game time 40 stores 960. Infinite or NaN input is
// ignored, as it would spoil all later readings.
void HeadlessClock::SetReading(double civilSeconds) {
    if (std::isfinite(civilSeconds)) atGameStart_ = civilSeconds - gameTime_.Now();
}

void HeadlessClock::Shift(double seconds) {
    if (std::isfinite(seconds)) atGameStart_ += seconds;
}

void HeadlessClock::Set(const engine::LocalDateTime& t) {
    atGameStart_ = static_cast<double>(ToCivilSeconds(t)) - gameTime_.Now();
}

}  // namespace platform
