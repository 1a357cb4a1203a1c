// A step routine waits for a download as the game's components do, on the device's web service,
// while frames keep running; the scripted service lets a test pick the frame a download ends in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/ScriptedWebRequests.h"
#include "tests/net/WebTestSupport.h"

namespace {

using engine::net::UrlOrigin;
using ::testing::Contains;
using ::testing::HasSubstr;

// Fetches `url` and writes what came of it to the log, as the ad-settings fetch does.
class Fetcher : public engine::Component {
  public:
    std::string url;
    int framesWhileWaiting = 0;
    bool waiting = false;

    void OnFirstFrame() override { StartRoutine(Fetch()); }
    void OnFrame() override { framesWhileWaiting += waiting ? 1 : 0; }

  private:
    engine::Routine Fetch() {
        auto request = GetEngine().device.Web().GetText(url, UrlOrigin::Document);
        waiting = true;
        co_await engine::WaitFor(request);
        waiting = false;
        if (request->Failed())
            engine::Log::Info(request->Error());
        else
            engine::Log::Info("got " + request->Text());
    }
};

class WebRoutine : public net_test::WebFixture {};

TEST_F(WebRoutine, RoutinesResumeWhenTheirDownloadsCompleteAndTheLogSaysWhatHappened) {
    engine.device.web =
        std::make_unique<platform::curl::CurlWebRequests>(engine, net_test::TightLimits());
    auto& good = Object("good").AddComponent<Fetcher>();
    good.url = server.Url("/good");
    auto& missing = Object("missing").AddComponent<Fetcher>();
    missing.url = server.Url("/missing");
    auto& slow = Object("slow").AddComponent<Fetcher>();
    slow.url = server.Url("/drip");

    FramesUntil([&] { return !slow.waiting && slow.framesWhileWaiting > 0; });

    const auto lines = log.Texts(engine::LogType::Log);
    EXPECT_THAT(lines, Contains(std::string("got ") + net_test::WebTestServer::kGoodJson));
    EXPECT_THAT(lines, Contains(HasSubstr("404 Not Found (" + missing.url + ")")));
    EXPECT_THAT(lines, Contains(HasSubstr("Operation timed out")));
    EXPECT_GT(slow.framesWhileWaiting, 20);
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
    // Closed before the servers stop, so their handlers see the connections go.
    engine.device.web.reset();
}

TEST_F(WebRoutine, ScriptedServiceCompletesInTheFrameAfterDeliver) {
    auto scripted = std::make_unique<engine::net::ScriptedWebRequests>();
    auto& web = *scripted;
    engine.device.web = std::move(scripted);
    web.SetText("https://docs.example/settings.json", R"({"frequency": 4})");
    auto& fetcher = Object("fetcher").AddComponent<Fetcher>();
    fetcher.url = "https://docs.example/settings.json";
    auto& unanswered = Object("unanswered").AddComponent<Fetcher>();
    unanswered.url = "https://docs.example/never.json";

    Frames(3);
    EXPECT_EQ(web.InFlight(), 2);
    EXPECT_TRUE(fetcher.waiting);
    EXPECT_EQ(web.Deliver(), 1);
    Frames(1);
    EXPECT_FALSE(fetcher.waiting);
    EXPECT_TRUE(unanswered.waiting);
    EXPECT_THAT(log.Texts(engine::LogType::Log), Contains("got {\"frequency\": 4}"));
    ASSERT_EQ(web.Requests().size(), 2u);
    EXPECT_EQ(web.Requests()[0].origin, UrlOrigin::Document);
}

}  // namespace
