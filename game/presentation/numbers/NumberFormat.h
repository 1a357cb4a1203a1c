#pragma once
// Coin amounts and prices on screen: digits grouped by thousands with the device's group separator
// and at least two digits (5 -> "05", 1234 -> "1,234", -5 -> "-05"). Other counts are plain
// decimal.
#include <cstdint>
#include <string>
#include <string_view>

// With the device's number format.
[[nodiscard]] std::string FormatAmount(std::int32_t value);
// With a given separator, which may be several bytes of UTF-8 (a no-break space, for one).
[[nodiscard]] std::string FormatAmount(std::int32_t value, std::string_view groupSeparator);
