/*
 * Checks that 32-bit add, subtract and multiply clamp at the int32 limits instead of wrapping, and
 * that narrowing from 64-bit integers and doubles clamps the same way. One table drives the
 * integer operations through function pointers; the narrowing calls are checked directly.
 */
#include "game/SaturatingMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kMax = kInt32Max;
constexpr std::int32_t kMin = kInt32Min;

TEST(SaturatingMathTest, IntegerOperationsStickAtTheLimits) {
    struct Case {
        const char* op;
        std::int32_t (*fn)(std::int32_t, std::int32_t);
        std::int32_t a, b, expected;
    };
    // 35791395 minutes is the smallest count whose seconds overflow: times 60 it gives 2147483700,
    // which is 53 above the limit.
    const Case cases[] = {
        {"add", SaturatingAdd, 2, 3, 5},
        {"add", SaturatingAdd, kMax, 1, kMax},
        {"add", SaturatingAdd, kMax - 100, 1200, kMax},  // coins plus a reward
        {"add", SaturatingAdd, kMin, -1, kMin},
        {"add", SaturatingAdd, kMax, kMin, -1},
        {"sub", SaturatingSub, 10, 3, 7},
        {"sub", SaturatingSub, kMin, 1, kMin},
        {"sub", SaturatingSub, 0, kMin, kMax},
        {"sub", SaturatingSub, -5, kMax, kMin},
        {"mul", SaturatingMul, 35791395, 60, kMax},  // minutes to seconds
        {"mul", SaturatingMul, -35791395, 60, kMin},
        {"mul", SaturatingMul, kMin, -1, kMax},
        {"mul", SaturatingMul, 240, 60, 14400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.a, c.b), c.expected) << c.a << " " << c.op << " " << c.b;
}

TEST(SaturatingMathTest, WideAndRealValuesNarrowWithoutUndefinedCasts) {
    EXPECT_EQ(SaturateToInt32(std::int64_t{1} << 40), kMax);
    EXPECT_EQ(SaturateToInt32(-(std::int64_t{1} << 40)), kMin);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-7}), -7);

    EXPECT_EQ(TruncateToInt32(1234.0 * 1.2), 1480);
    EXPECT_EQ(TruncateToInt32(-2.9), -2);
    EXPECT_EQ(TruncateToInt32(3e10), kMax);
    EXPECT_EQ(TruncateToInt32(-3e10), kMin);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::infinity()), kMax);
    // NaN compares false with both limits, so range checks alone would not catch it; it has to
    // come out as 0.
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncateToInt32(2147483646.5), 2147483646);
}

}  // namespace
