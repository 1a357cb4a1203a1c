#pragma once
// Gregorian date and time without time zones, as whole seconds counted from 1970-01-01T00:00:00.
// The headless clock keeps its time this way so that it can be moved by any number of seconds and
// read back as a calendar date.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/LocalClock.h"

namespace platform {

[[nodiscard]] std::int64_t ToCivilSeconds(const engine::LocalDateTime& t);
[[nodiscard]] engine::LocalDateTime FromCivilSeconds(std::int64_t seconds);

// "YYYY-MM-DDTHH:MM:SS"; nothing for any other form or an impossible date (2023-02-29).
[[nodiscard]] std::optional<engine::LocalDateTime> ParseLocalDateTime(std::string_view text);
[[nodiscard]] std::string FormatLocalDateTime(const engine::LocalDateTime& t);

}  // namespace platform
