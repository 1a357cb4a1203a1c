/*
 * Checks the text FormatAmount makes of 32-bit integers, first with a separator passed in, then
 * with the one set on a live engine's device.
 */
#include "game/presentation/numbers/NumberFormat.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(NumberFormatTest, GroupsThousandsWithAtLeastTwoDigits) {
    struct Case {
        std::int32_t value;
        const char* separator;
        const char* text;
    };
    // Padding counts digits, not the sign, so -5 gives "-05"; the smallest value has no positive
    // counterpart in 32 bits.
    const Case cases[] = {
        {0, ",", "00"},
        {5, ",", "05"},
        {10, ",", "10"},
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {1234, ",", "1,234"},
        {123456, ",", "123,456"},
        {1234567, ",", "1,234,567"},
        {-5, ",", "-05"},
        {-1234, ",", "-1,234"},
        {2147483647, ",", "2,147,483,647"},
        {-2147483647 - 1, ",", "-2,147,483,648"},
        {1234567, ".", "1.234.567"},
        {1234, "\xC2\xA0",
         "1\xC2\xA0"
         "234"},  // no-break space
        {1234, "", "1234"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAmount(c.value, c.separator), c.text) << c.value;
}

TEST(NumberFormatTest, UsesTheDeviceSeparator) {
    engine::Engine engine;
    EXPECT_EQ(FormatAmount(1234), "1,234");
    // Changed after a first call, so a separator cached there would fail below.
    engine.device.app.numberFormat.groupSeparator = "\xE2\x80\xAF";  // narrow no-break space
    // The literal is split because a hex escape would swallow the digits after it.
    EXPECT_EQ(FormatAmount(98765),
              "98\xE2\x80\xAF"
              "765");
}

}  // namespace
