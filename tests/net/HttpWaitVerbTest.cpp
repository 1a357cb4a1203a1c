// `http-wait` in a launched session: it advances frames until the requests settle, and fails,
// naming what is left, when they outlast its limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/ConfigKeys.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/net/WebTestServer.h"

namespace {

using engine::net::UrlOrigin;

// Starts two requests that can finish, runs the verb with its default limit and checks that both
// have settled. It then starts one against a server that never replies and checks that a 0.3 s
// limit makes the run return 1. The first two are done by then, so the message counts just the
// hanging one.
TEST(HttpWaitVerb, WaitsForRequestsToSettleAndFailsWhenTheyOutlastItsLimit) {
    net_test::WebTestServer server;
    net_test::SilentServer silent;
    driver_test::Session session;
    auto& device = session.Engine().device;
    // The request below names the Configuration origin because a Document request may not fetch a
    // file address.
    EXPECT_TRUE(device.config.Get(game_config::keys::kAdSettingsUrl).starts_with("file://"));

    const auto settings = device.Web().GetText(device.config.Get(game_config::keys::kAdSettingsUrl),
                                               UrlOrigin::Configuration);
    const auto good = device.Web().GetText(server.Url("/good"), UrlOrigin::Document);
    EXPECT_EQ(session.Run("http-wait\n"), 0) << session.Output();
    ASSERT_TRUE(settings->IsDone() && good->IsDone());
    EXPECT_FALSE(settings->Failed()) << settings->Error();
    EXPECT_THAT(settings->Text(), ::testing::HasSubstr("\"frequency\""));

    const auto hanging = device.Web().GetText(silent.Url(), UrlOrigin::Document);
    EXPECT_EQ(session.Run("http-wait 0.3\n"), 1);
    EXPECT_THAT(session.Output(),
                ::testing::HasSubstr("1 web request(s) still in flight after 0.3 s"));
    // Running out of time leaves the request unfinished.
    EXPECT_FALSE(hanging->IsDone());
}

}  // namespace
