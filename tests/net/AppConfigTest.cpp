// The configuration file: the bundled one is complete and works offline, --config replaces its
// values key by key, and a bad file is refused with a message that says what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/core/AppConfig.h"
#include "game/services/ConfigKeys.h"
#include "platform/headless/TempDirectory.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

namespace keys = game_config::keys;
using ::testing::HasSubstr;

// Reads the configuration with no file, with overrides and with bad files, then checks the values,
// the logged warning or the exception text. Write puts a test's JSON into a temporary directory,
// which has to outlive the read, and ErrorOf turns a thrown std::runtime_error into its message so
// that refusals can be compared as plain strings.
std::filesystem::path Write(const platform::TempDirectory& dir, const std::string& text) {
    const auto file = dir.Path() / "config.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(file) << text;
    return file;
}

std::string ErrorOf(const std::optional<std::filesystem::path>& file) {
    try {
        (void)app::ReadAppConfig(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // Contains none of the expected messages, so a bad file that is accepted fails the check.
    return "no error";
}

TEST(AppConfig, BundledConfigurationHasEveryKeyAndItsDocumentsAreShipped) {
    const app::AppConfig config = app::ReadAppConfig(std::nullopt);
    for (std::string_view key : keys::kAll) EXPECT_TRUE(config.Value(key)) << key;
    EXPECT_EQ(config.app.identifier, *config.Value(keys::kApplicationIdentifier));
    for (std::string_view key : {keys::kAdSettingsUrl, keys::kHouseAdsUrl,
                                 keys::kHouseAdsUrlTalvexa, keys::kHouseAdsUrlQuorin,
                                 keys::kTermsUrl, keys::kTermsUrlTalvexa, keys::kTermsUrlQuorin}) {
        const std::string url = config.Value(key).value_or("");
        ASSERT_TRUE(url.starts_with("file:///")) << key << ": " << url;
        EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    }
    // The probe must cross the network to say anything: a bundled file would always answer.
    EXPECT_TRUE(config.Value(keys::kProbeUrl).value_or("").starts_with("https://"));
}

TEST(AppConfig, OverridesReplaceTheBundledValuesKeyByKey) {
    platform::TempDirectory dir;
    engine::test::LogCapture log;
    const auto file = Write(dir, R"({"adSettingsUrl": "http://127.0.0.1:8080/ads.json",
                                     "version": "2.5", "probeUrl": "file:probe.html",
                                     "adSettingUrl": "typo"})");
    const app::AppConfig config = app::ReadAppConfig(file);
    EXPECT_EQ(config.Value(keys::kAdSettingsUrl), "http://127.0.0.1:8080/ads.json");
    EXPECT_EQ(config.app.version, "2.5");
    // A relative file address is resolved against the directory of the configuration file that
    // names it, not the working directory.
    EXPECT_EQ(config.Value(keys::kProbeUrl), "file://" + (dir.Path() / "probe.html").string());
    EXPECT_EQ(config.Value(keys::kProductName), app::ReadAppConfig(std::nullopt).app.productName);
    // An unknown key does not refuse the file: the other overrides still apply and a warning
    // quotes the key.
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("\"adSettingUrl\"")));
}

TEST(AppConfig, BadFilesAreRefusedReadably) {
    platform::TempDirectory dir;
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{\"productName\": 12}", "\"productName\" is not a string"},
        {"[\"adSettingsUrl\"]", "is not a JSON object"},
        {"{\"adSettingsUrl\": ", "is not a JSON object"},
        {"", "is not a JSON object"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ErrorOf(Write(dir, c.text)), HasSubstr(c.message)) << c.text;
    // A file that was asked for but does not exist is an error; the bundled values do not step in
    // for it.
    EXPECT_THAT(ErrorOf(dir.Path() / "absent.json"), HasSubstr("cannot read the configuration"));
}

}  // namespace
