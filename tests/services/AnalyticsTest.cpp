/*
 * Checks what becomes of an analytics event once game code reports it. A report passes only while
 * the readiness flag is up; its name is trimmed and handed to the installed backend, which here
 * appends it to a vector. The flag and the backend are static and outlive a test, so the fixture
 * installs its recorder before each test and resets both afterwards, and a test that expects
 * delivery must raise the flag itself.
 */
#include "game/services/Analytics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/AnalyticsSignInHandler.h"
#include "game/services/AppAnalytics.h"

namespace {

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppAnalytics::SetBackend([this](const std::string& name) { received.push_back(name); });
    }
    // The recorder captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        AppAnalytics::SetBackend({});
        AnalyticsSignInHandler::isInitialize = false;
    }
    std::vector<std::string> received;
};

TEST_F(AnalyticsTest, NothingIsReportedWhileAnalyticsIsNotReady) {
    EXPECT_FALSE(AnalyticsSignInHandler::isInitialize);
    EXPECT_NO_THROW(Analytics::Report(analytics_events::kGamePlayComplete));
    EXPECT_TRUE(received.empty());
}

TEST_F(AnalyticsTest, AReadySinkGetsTheFixedEventNamesTrimmed) {
    AnalyticsSignInHandler::isInitialize = true;
    const struct {
        std::string reported, received;
    } cases[] = {
        {std::string(analytics_events::kEnterDailyScene), "Enter_Daily_Scene"},
        {std::string(analytics_events::kEnterSpinScene), "Enter_Spin_Scene"},
        {std::string(analytics_events::kLevelSelectionReach), "LevelSelection_reach"},
        {std::string(analytics_events::kRewardedVideoScene), "Rewarded_Video_scene"},
        {std::string(analytics_events::kGamePlayComplete), "GamePlay_Complete"},
        {Analytics::NotificationOpenEvent("GiveCoin_800"), "Notification_OPen_GiveCoin_800"},
        {Analytics::NotificationOpenEvent("GiveCoin_800 \n"), "Notification_OPen_GiveCoin_800"},
        {"  Enter_Spin_Scene\t", "Enter_Spin_Scene"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that a size of one means one event per report; the blank name
        // still arrives, as an empty string.
        received.clear();
        Analytics::Report(c.reported);
        ASSERT_EQ(received.size(), 1u) << c.reported;
        EXPECT_EQ(received[0], c.received);
    }
}

TEST_F(AnalyticsTest, TheSinksErrorsNeverReachTheScreen) {
    // With the flag down the throwing backend would not be reached and the check below would prove
    // nothing.
    AnalyticsSignInHandler::isInitialize = true;
    AppAnalytics::SetBackend([](const std::string&) { throw std::runtime_error("offline"); });
    EXPECT_NO_THROW(Analytics::Report(analytics_events::kRewardedVideoScene));
}

TEST_F(AnalyticsTest, WithoutABackendTheSinkAcceptsAndDropsEvents) {
    AppAnalytics::SetBackend({});
    EXPECT_NO_THROW(AppAnalytics::LogEvent("GamePlay_Complete"));
}

}  // namespace
