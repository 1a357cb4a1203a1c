#pragma once
// A local date and time as the store keeps it: six whole numbers, with a day of the month of 0
// meaning that no time was ever stored. A plain value, copied wherever it goes.
#include <cstdint>

struct CustomTime {
    std::int32_t date = 0;  // day of the month, 1..31; 0 = nothing stored
    std::int32_t hour = 0;
    std::int32_t min = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t seconds = 0;

    CustomTime() = default;
    CustomTime(std::int32_t year_, std::int32_t month_, std::int32_t date_, std::int32_t hour_,
               std::int32_t min_, std::int32_t seconds_)
        : date(date_), hour(hour_), min(min_), year(year_), month(month_), seconds(seconds_) {}

    [[nodiscard]] bool IsStored() const { return date != 0; }

    friend bool operator==(const CustomTime&, const CustomTime&) = default;
};
