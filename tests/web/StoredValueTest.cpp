// The browser store's value text: every value the desktop store keeps comes back exactly, and
// text this code did not write reads as nothing (the store then skips it, as the desktop skips an
// unreadable row).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/web/StoredValue.h"

namespace {

using engine::PrefValue;
using platform::web::DecodeStoredValue;
using platform::web::EncodeStoredValue;

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) ==
                   std::bit_cast<std::uint32_t>(std::get<float>(b)) ||
               (std::isnan(*f) && std::isnan(std::get<float>(b)));
    return a == b;
}

TEST(StoredValue, EveryValueComesBackExactly) {
    const PrefValue values[] = {
        std::int32_t{0},
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(),
        0.1f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::string(),
        std::string("2026-12-23T20:00:00"),
        std::string("i:7"),                                  // looks like another type's text
        std::string("gr\xc3\xbc\xc3\x9f \xf0\x9f\x92\x87"),  // UTF-8 travels as text
        std::string("\xff\xfe bytes"),                       // not UTF-8: hexadecimal
        std::string("a\0b", 3),       // a NUL would cut a browser string short
        std::string("\xed\xa0\x80"),  // an encoded surrogate is not UTF-8 either
    };
    for (const PrefValue& value : values) {
        const std::string text = EncodeStoredValue(value);
        const std::optional<PrefValue> back = DecodeStoredValue(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(SameValue(value, *back)) << text;
    }
    EXPECT_EQ(EncodeStoredValue(0.1f), "f:0.1");
    EXPECT_EQ(EncodeStoredValue(std::string("\xff")), "x:ff");
    EXPECT_EQ(EncodeStoredValue(std::string("ok")), "s:ok");
}

TEST(StoredValue, ForeignOrDamagedTextReadsAsNothing) {
    for (const char* text : {"", "i", "i:", "i:12x", "i: 12", "i:+1", "i:2147483648",
                             "f:", "f:1e99", "f:abc", "x:f", "x:zz", "q:1", "42", "true"}) {
        EXPECT_FALSE(DecodeStoredValue(text)) << '"' << text << '"';
    }
}

}  // namespace
