#pragma once
// The device's local date and time: Gregorian, no time-zone or daylight-saving adjustment. It may
// jump, forwards or backwards, whenever the player changes the device clock.
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

}  // namespace engine
