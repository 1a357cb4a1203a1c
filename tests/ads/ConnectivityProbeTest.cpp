// The connectivity probe as the shipped game runs it: a tressrun process whose configuration points
// the probe somewhere, real web requests, and the coordinator's verdict in the dump. Only a page
// that comes back over the network says "online"; a local file, a closed port or an error status
// do not.
#include <nlohmann/json.hpp>

#include "game/services/ConfigKeys.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/net/WebTestServer.h"

namespace ads_test {
namespace {

namespace fs = std::filesystem;

bool OnlineAfterLaunch(const std::string& probeUrl) {
    platform::TempDirectory dir;
    const fs::path config = dir.Path() / "config.json";
    const fs::path script = dir.Path() / "probe.scenario";
    driver_test::WriteAll(
        config, nlohmann::json{{std::string(game_config::keys::kProbeUrl), probeUrl}}.dump());
    driver_test::WriteAll(script, "http-wait\ndump\n");
    const driver_test::ProcessResult run = driver_test::RunTressrun(
        {"--headless", "--quiet", "--config", config.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const auto at = run.out.find("dump: ");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no dump in " << run.out;
        return false;
    }
    const nlohmann::json state = nlohmann::json::parse(run.out.substr(at + 6));
    return state.at("ads").at("coordinator").at("isInternetWorking").get<bool>();
}

TEST(ConnectivityProbe, OnlyAPageFetchedOverTheNetworkCountsAsOnline) {
    net_test::WebTestServer server;
    const fs::path bundledFile = fs::path(TR_SOURCE_DIR) / "config" / "tressrun.json";
    struct Case {
        std::string url;
        bool online;
    };
    const Case cases[] = {
        {server.Url("/good"), true},
        {server.Url("/missing"), false},            // an error status
        {"http://127.0.0.1:1/", false},             // nothing listens: no network to speak of
        {"file://" + bundledFile.string(), false},  // a file answers without any network
    };
    for (const Case& c : cases) EXPECT_EQ(OnlineAfterLaunch(c.url), c.online) << c.url;
}

}  // namespace
}  // namespace ads_test
