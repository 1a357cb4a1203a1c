#pragma once
// Whole-number arithmetic that cannot overflow: results beyond the 32-bit range stick at its
// limits. Coins plus a reward or prize, a spin count plus refills and time spans in seconds all go
// through these, so a corrupt stored value or a long absence gives a large number instead of
// undefined behaviour or a wrapped negative balance.
#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

[[nodiscard]] constexpr std::int32_t SaturateToInt32(std::int64_t value) {
    if (value > kInt32Max) return kInt32Max;
    if (value < kInt32Min) return kInt32Min;
    return static_cast<std::int32_t>(value);
}

// Truncates toward zero like a plain cast, but a value out of range sticks at the limit and NaN
// gives 0 (a plain cast of either is undefined).
[[nodiscard]] inline std::int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(kInt32Max)) return kInt32Max;
    if (value <= static_cast<double>(kInt32Min)) return kInt32Min;
    return static_cast<std::int32_t>(value);
}

[[nodiscard]] constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(static_cast<std::int64_t>(a) + b);
}

[[nodiscard]] constexpr std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(static_cast<std::int64_t>(a) - b);
}

[[nodiscard]] constexpr std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(static_cast<std::int64_t>(a) * b);
}
