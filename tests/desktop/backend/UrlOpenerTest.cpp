// Which addresses the desktop hands to the browser: http and https links and existing local .html
// pages, whole, one argument; and the consent screen's terms button reaches it with one of those.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/core/AppConfig.h"
#include "app/core/verbs/UiQueries.h"
#include "game/services/CCPA.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/headless/TempDirectory.h"
#include "platform/net/OpenableUrl.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// Each case isolates one rule: the scheme matches in either case, something must follow "://", and
// a space, a newline or a leading dash refuses the whole string. A file URL is refused here even
// though OpenableLocalPage may take it.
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
    for (const Case& c : cases) EXPECT_EQ(platform::net::IsOpenableUrl(c.url), c.opened) << c.url;
}

TEST(SystemUrlOpener, OpensALocalFileOnlyWhenItIsAnExistingPage) {
    const platform::TempDirectory dir;
    const std::string root = dir.Path().generic_string();
    // Makes "my docs" too, which must exist before the loop below because ofstream creates no
    // folders. "folder.html" is a directory, so a page's suffix alone must not be enough.
    std::filesystem::create_directories(dir.Path() / "my docs" / "folder.html");
    // All four files hold the same text, so only their names can decide the outcome. Each
    // temporary stream closes at the end of its statement, before any check looks at the disk.
    for (const char* name : {"terms.html", "my docs/Page.HTM", "run.sh", "launcher.desktop"})
        std::ofstream(dir.Path() / name) << "<p>x</p>";
    struct Case {
        std::string url;
        bool opened;
    };
    // Escapes are decoded before the lookup: "my%20docs" finds the folder "my docs", while "%0A"
    // would become a newline and "%2" is cut short. The host may be empty or localhost.
    const Case cases[] = {
        {"file://" + root + "/terms.html", true},
        {"file://localhost" + root + "/terms.html", true},
        {"file://" + root + "/my%20docs/Page.HTM", true},
        {"file://" + root + "/my docs/Page.HTM", false},  // not one argument as written
        {"file://" + root + "/missing.html", false},
        {"file://" + root + "/my%20docs/folder.html", false},
        {"file://" + root + "/run.sh", false},
        {"file://" + root + "/launcher.desktop", false},
        {"file://" + root + "/terms.html%0A", false},
        {"file://" + root + "/terms%2", false},
        {"file://otherhost" + root + "/terms.html", false},
        {"file:terms.html", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::net::OpenableLocalPage(c.url).has_value(), c.opened) << c.url;
}

class TermsButtonTest : public screens_test::ScreensFixture {};

// The bundled configuration's terms pages, for every publisher the identifier may name.
TEST_F(TermsButtonTest, PressingItHandsTheOpenerAPageItOpens) {
    const app::AppConfig bundled = app::ReadAppConfig(std::nullopt);
    engine.device.config = engine::net::Configuration(bundled.values);
    for (const char* identifier : {"com.tressrun.game", "com.talvexa.run", "com.quorin.run"}) {
        // Set before the scene opens, so that anything read during opening sees this pass's
        // identifier.
        engine.device.app.identifier = identifier;
        Open("CCPAScene");
        // The opener's list may hold addresses from earlier passes, so the click is measured as
        // exactly one more.
        const std::size_t before = urls->Opened().size();
        engine::ui::Button* terms = app::FindClickableButton(
            engine, [](const engine::ui::Button& b) { return app::ButtonShows(b, "TERMS"); });
        ASSERT_NE(terms, nullptr);
        terms->Click();
        // Stops the test here if nothing was added, since back() on an empty list is undefined.
        ASSERT_EQ(urls->Opened().size(), before + 1) << identifier;
        const std::string& url = urls->Opened().back();
        EXPECT_TRUE(platform::net::IsOpenableUrl(url) || platform::net::OpenableLocalPage(url))
            << identifier << ": " << url;
    }
}

}  // namespace
