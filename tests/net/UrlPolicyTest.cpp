// Which addresses may be fetched, by origin, and how a configuration's relative file addresses
// become absolute ones.
#include <gtest/gtest.h>

#include "platform/net/FileUrl.h"
#include "platform/net/UrlPolicy.h"

namespace {

using engine::net::UrlOrigin;
using platform::net::RefusalOf;
using platform::net::ResolveFileUrl;

// Each address is judged twice, once per origin, because the same text can be refused from a
// document and allowed from the configuration. RefusalOf returns an empty optional for an allowed
// address and the reason otherwise, hence the negation in the checks.
TEST(UrlPolicy, DocumentsMayNameOnlyHttpAndHttpsTheConfigurationAlsoFiles) {
    struct Case {
        const char* url;
        bool fromDocument;
        bool fromConfiguration;
    };
    // Schemes match in any letter case. A path without a scheme, an empty scheme before the colon
    // and a space inside the scheme are refused for both origins.
    const Case cases[] = {
        {"https://example.com/a.json", true, true},
        {"HTTP://example.com/a.json", true, true},
        {"file:///data/a.json", false, true},
        {"FILE:///data/a.json", false, true},
        {"ftp://example.com/a", false, false},
        {"javascript:alert(1)", false, false},
        {"/etc/passwd", false, false},
        {"", false, false},
        {":nothing", false, false},
        {"ht tp://example.com", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(!RefusalOf(c.url, UrlOrigin::Document), c.fromDocument);
        EXPECT_EQ(!RefusalOf(c.url, UrlOrigin::Configuration), c.fromConfiguration);
    }
}

// Cut at the NUL, these would fetch an address other than the one checked.
TEST(UrlPolicy, AnAddressWithANulInsideIsRefused) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length past the embedded NUL; a plain C string would end there,
    // leaving the last address empty.
    for (const std::string_view url :
         {"https://example.com/a.json\0.evil"sv, "file:///data/a.json\0x"sv, "\0https://a"sv}) {
        for (const UrlOrigin origin : {UrlOrigin::Document, UrlOrigin::Configuration}) {
            const auto refusal = RefusalOf(url, origin);
            // Stops here on an empty optional, since the next lines dereference it.
            ASSERT_TRUE(refusal);
            EXPECT_NE(refusal->find("NUL character"), std::string::npos) << *refusal;
            EXPECT_EQ(refusal->find('\0'), std::string::npos) << "the log line holds the NUL";
        }
    }
}

TEST(FileUrl, RelativeFileAddressesResolveAgainstTheConfigurationsFolder) {
    struct Case {
        const char* value;
        const char* expected;
    };
    // For the second row, ".." drops "config" from the folder, the space becomes %20 and the
    // percent sign %25. Absolute addresses, a bare "file:" and an empty value come back unchanged.
    const Case cases[] = {
        {"file:documents/a.json", "file:///opt/game/config/documents/a.json"},
        {"file:../shared/a b%.json", "file:///opt/game/shared/a%20b%25.json"},
        {"file:///already/absolute.json", "file:///already/absolute.json"},
        {"https://example.com/a.json", "https://example.com/a.json"},
        {"file:", "file:"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveFileUrl(c.value, "/opt/game/config"), c.expected) << c.value;
}

}  // namespace
