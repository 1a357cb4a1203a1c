// Every way the network can let the game down, met by the whole game: the ad settings, the
// connectivity probe and the house-ad lists point at a server that refuses, resets, fails, drips,
// never answers, sends too much, loops, redirects to a local file or offers a certificate nobody
// vouches for. In each case a level is still played to its result while the request fails or hangs,
// frames keep coming while it is in flight, and nothing escapes as an error. Picture bodies that
// are broken or hostile are refused readably by the web service the house ads use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/core/AppSession.h"
#include "app/core/ScenarioScript.h"
#include "game/services/ConfigKeys.h"
#include "platform/headless/TempDirectory.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/net/FaultServers.h"
#include "tests/net/WebTestSupport.h"

namespace {

namespace keys = game_config::keys;
using engine::net::UrlOrigin;
using ::testing::HasSubstr;

// The game with every document address it fetches (ad settings, probe, house-ad lists) pointing at
// `url`, a level played to its
// result; counts the frames made while a request was in flight.
struct FaultRun {
    int failures = -1;
    int frames = 0;
    int framesWaiting = 0;
    // The main thread's own time in its longest frame that built no scene: CPU time, so that other
    // work on a shared machine does not show up as the game's.
    double longestFrameMs = 0;
    std::string output;
    std::vector<std::string> errors;
};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr const char* kPlayALevel =
    "pref set SelectedLevel int 0\n"
    "scene Game\n"
    "autopilot rich\n"
    "seconds 90\n"
    "expect shown \"Comlete\"\n"
    "tap OnCollectButtonClick\n"
    "expect shown \"NEXT\"\n";

// `probeUrl`, when given, answers the connectivity probe instead of `url`.
FaultRun PlayALevelWith(const std::string& url, const std::string& script = kPlayALevel,
                        const std::string& probeUrl = {}) {
    platform::TempDirectory dir;
    const auto config = dir.Path() / "config.json";
    nlohmann::json overrides;
    for (const std::string_view key : {keys::kAdSettingsUrl, keys::kProbeUrl, keys::kHouseAdsUrl,
                                       keys::kHouseAdsUrlTalvexa, keys::kHouseAdsUrlQuorin})
        overrides[std::string(key)] = url;
    if (!probeUrl.empty()) overrides[std::string(keys::kProbeUrl)] = probeUrl;
    driver_test::WriteAll(config, overrides.dump());
    app::Options options;
    options.headless = true;
    options.config = config;
    FaultRun run;
    engine::test::LogCapture log;
    std::ostringstream out;
    {
        app::AppSession session(options, out);
        auto& e = session.Engine();
        session.Context().SetFrameRunner([&](double step) {
            if (e.device.Web().InFlight() > 0) ++run.framesWaiting;
            ++run.frames;
            const std::uint64_t loads = e.SceneLoads();
            const double start = ThreadMilliseconds();
            e.Tick(step);
            const double took = ThreadMilliseconds() - start;
            // A frame that builds a scene is the scene's cost, not the network's.
            if (e.SceneLoads() == loads) run.longestFrameMs = std::max(run.longestFrameMs, took);
        });
        const auto parsed = app::ScenarioScript::Parse(script);
        session.Launch(parsed);
        parsed.Run(session.Context());
        run.failures = session.Context().Failures();
    }
    run.output = out.str();
    run.errors = log.Errors();
    return run;
}

TEST(WebFaultMatrix, EveryNetworkFaultLeavesTheGamePlayableWithNoFrameWaiting) {
    net_test::WebTestServer server;
    net_test::SilentServer silent;
    net_test::ResetServer reset;
    net_test::SelfSignedTlsServer tls;
    struct Case {
        const char* name;
        std::string url;
        bool hangs;  // still in flight while the level is played
    };
    const Case cases[] = {
        {"refused", net_test::RefusedUrl(), false},
        {"reset mid-body", reset.Url(), false},
        {"404", server.Url("/missing"), false},
        {"500", server.Url("/broken"), false},
        {"slow drip", server.Url("/drip"), true},
        {"never answers", silent.Url(), true},
        {"huge body", server.Url("/huge-chunked"), false},
        {"redirect loop", server.Url("/loop"), false},
        {"redirect to file:", server.Url("/to-file"), false},
        {"self-signed TLS", tls.Url(), false},
        {"malformed document", server.Url("/malformed"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FaultRun run = PlayALevelWith(c.url);
        EXPECT_EQ(run.failures, 0) << run.output;
        EXPECT_THAT(run.errors, ::testing::IsEmpty());
        // A level is thousands of frames; they ran while the requests were out.
        EXPECT_GT(run.frames, 1000);
        if (c.hangs) {
            EXPECT_GT(run.framesWaiting, run.frames / 2);
        }
    }
}

// Documents a hostile server may send in place of the ad settings and the house-ad lists: the
// home screen (which fetches the lists) and a level are played with each, every ad decision
// fetching the unreadable ones again. The longest frame of each run is printed as the figure to
// watch (a frame on a phone has 16 ms, and a document should cost none of it); the test itself
// checks that the game plays on and the refused documents say why.
TEST(WebFaultMatrix, HostileDocumentsLeaveTheGamePlayableAndTheirFramesAreTimed) {
    const std::string padding(7'000'000, 'x');
    std::string houseList = R"({"id": "1", "games": [)";
    while (houseList.size() < 7'000'000)
        houseList += R"({"gameName": "g", "gameURL": "https://s.example/g", "gameImageURL": ""},)";
    houseList += R"({"gameName": "last"}]})";
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"good settings", net_test::WebTestServer::kGoodJson},
        {"7 MB ad settings", R"({"frequency": 2, "pad": ")" + padding + "\"}"},
        {"7 MB house-ad list", houseList},
        {"array nested 10^6 deep", std::string(1'000'000, '[') + std::string(1'000'000, ']')},
        {"1e400 in an unused field", R"({"frequency": 2, "unused": 1e400})"},
    };
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        server.Get("/doc" + std::to_string(i),
                   [body = documents[i].second](const httplib::Request&, httplib::Response& res) {
                       res.set_content(body, "application/json");
                   });
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string homeThenLevel = std::string(
                                          "pref set CCPA int 1\n"
                                          "scene HomeScreen\n"
                                          "http-wait\n"
                                          "seconds 3\n") +
                                      kPlayALevel;
    std::printf("%-28s %s\n", "document", "longest frame (ms)");
    for (std::size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(documents[i].first);
        const FaultRun run = PlayALevelWith(
            "http://127.0.0.1:" + std::to_string(port) + "/doc" + std::to_string(i), homeThenLevel);
        EXPECT_EQ(run.failures, 0) << run.output;
        EXPECT_THAT(run.errors, ::testing::IsEmpty());
        EXPECT_GT(run.frames, 1000);
        std::printf("%-28s %.2f\n", documents[i].first.c_str(), run.longestFrameMs);
    }
    server.stop();
    serving.join();
}

// Each fault as the web service reports it: a failure with a readable reason, never a body.
TEST(WebFaultMatrix, TheWebServiceRefusesResetsAndUntrustedCertificatesReadably) {
    net_test::ResetServer reset;
    net_test::SelfSignedTlsServer tls;
    engine::Engine engine;
    platform::curl::CurlWebRequests web(engine, net_test::TightLimits());
    const auto refused = web.GetText(net_test::RefusedUrl(), UrlOrigin::Configuration);
    const auto cut = web.GetText(reset.Url(), UrlOrigin::Configuration);
    const auto untrusted = web.GetText(tls.Url(), UrlOrigin::Configuration);
    for (int i = 0; i < 5000 && web.InFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Tick(1.0 / 60);
    }
    for (const auto* r : {&refused, &cut, &untrusted}) {
        ASSERT_TRUE((*r)->IsDone());
        EXPECT_TRUE((*r)->IsNetworkError()) << (*r)->Error();
        EXPECT_FALSE((*r)->Error().empty());
    }
    EXPECT_THAT(untrusted->Error(), HasSubstr("certificate"));
}

// What a house ad's picture may turn out to be: each is refused with a reason, and no picture
// reaches the game.
TEST(WebFaultMatrix, BrokenAndHostilePicturesAreRefused) {
    std::string huge = net_test::PngBytes(4, 2);
    // The header's width and height (bytes 16 to 23) claim 60000 x 60000.
    for (const int at : {16, 20}) huge.replace(at, 4, std::string("\x00\x00\xEA\x60", 4));
    const std::string whole = net_test::PngBytes(16, 16);
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"/png-signature-then-junk",
         std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x7f')},
        {"/claims-to-be-huge", huge},
        {"/cut-in-half", whole.substr(0, whole.size() / 2)},
        {"/jpeg-signature-then-junk", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300, 'j')},
        {"/empty", ""},
    };
    httplib::Server pictures;
    pictures.set_keep_alive_max_count(1);  // so that stopping it waits for no idle connection
    for (const auto& [path, body] : bodies) {
        pictures.Get(path, [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "image/png");
        });
    }
    const int port = pictures.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { pictures.listen_after_bind(); });
    while (!pictures.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    engine::Engine engine;
    platform::curl::CurlWebRequests web(engine, net_test::TightLimits());
    std::vector<engine::net::WebRequestHandle> requests;
    for (const auto& [path, body] : bodies)
        requests.push_back(
            web.GetPicture("http://127.0.0.1:" + std::to_string(port) + path, UrlOrigin::Document));
    for (int i = 0; i < 5000 && web.InFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Tick(1.0 / 60);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i].first);
        ASSERT_TRUE(requests[i]->IsDone());
        EXPECT_TRUE(requests[i]->Failed());
        EXPECT_EQ(requests[i]->Picture(), nullptr);
        EXPECT_FALSE(requests[i]->Error().empty());
    }
    pictures.stop();
    serving.join();
}

}  // namespace
