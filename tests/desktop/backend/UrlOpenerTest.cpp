// Which addresses the desktop hands to the browser: http and https only, whole, one argument.
#include <gtest/gtest.h>

#include "platform/desktop/SystemUrlOpener.h"

namespace {

TEST(SystemUrlOpener, OpensOnlyPlainHttpAndHttpsAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://store.example/app?id=com.game", true},
        {"HTTP://store.example/", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://a.example/ --new-window", false},
        {"https://a.example/\n--x", false},
        {"-https://a.example/", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::desktop::IsOpenableUrl(c.url), c.opened) << c.url;
}

}  // namespace
