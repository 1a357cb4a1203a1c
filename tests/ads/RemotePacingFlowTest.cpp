// The whole way from a pacing document on a local server to an interstitial on screen: the game
// runs as its own process with a configuration that points the ad settings at 127.0.0.1, fetches
// "frequency": 2 there, and the second navigation of a level shows an interstitial.
#include <nlohmann/json.hpp>

#include "game/services/ConfigKeys.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/net/WebTestServer.h"

namespace ads_test {
namespace {

namespace fs = std::filesystem;
namespace keys = game_config::keys;

// The bundled configuration with the ad settings at `settingsUrl` and local files made absolute.
std::string ConfigWith(const std::string& settingsUrl) {
    const fs::path bundled = fs::path(TR_SOURCE_DIR) / "config" / "tressrun.json";
    nlohmann::json config = nlohmann::json::parse(driver_test::ReadAll(bundled));
    for (auto& [key, value] : config.items()) {
        const std::string text = value.get<std::string>();
        if (text.starts_with("file:"))
            value = "file://" + (bundled.parent_path() / text.substr(5)).string();
    }
    config[std::string(keys::kAdSettingsUrl)] = settingsUrl;
    // Offline at once, whatever this machine's name server does with the public probe page.
    config[std::string(keys::kProbeUrl)] = "http://127.0.0.1:9/generate_204";
    return config.dump();
}

TEST(RemotePacingFlow, TheSecondNavigationShowsAnInterstitialWithFrequencyTwo) {
    net_test::WebTestServer server;  // "/good" serves {"frequency": 2, "isChartBoostFirst": 1}
    platform::TempDirectory dir;
    const fs::path config = dir.Path() / "config.json";
    const fs::path script = dir.Path() / "flow.scenario";
    driver_test::WriteAll(config, ConfigWith(server.Url("/good")));
    driver_test::WriteAll(script, R"(ads secondary interstitial ready
pref set Level int 3
http-wait
pref set SelectedLevel int 1
scene Game
autopilot straight
seconds 10
expect shown "TryAgian"
tap ReplayButton
frames 2
expect ads-shown secondary interstitial 0
seconds 10
expect shown "TryAgian"
tap ReplayButton
frames 2
expect ads-shown secondary interstitial 1
)");
    const driver_test::ProcessResult run = driver_test::RunTressrun(
        {"--headless", "--quiet", "--config", config.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace
}  // namespace ads_test
