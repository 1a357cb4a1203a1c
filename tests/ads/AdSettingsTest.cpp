// The remote ad-settings document as it arrives from the web: its variants, failed downloads, the
// retry on every read before a document, and the review-build rule.
#include <chrono>
#include <thread>

#include "game/ads/VersionNumber.h"
#include "platform/headless/WorkerThread.h"
#include "tests/ads/AdsFixture.h"

namespace ads_test {
namespace {

using CoustomAdsScriptsByKX::AdFileDownloader;

// Works on the manager's own downloader, with each reply given by hand. A launch leaves one fetch
// waiting, so a test's first Answer needs no request of its own, while a later one needs a GetText
// or a Frequency read before it.
class AdSettings : public AdsFixture {
  protected:
    void SetUp() override {
        Launch();
        fd = manager->fd.Get();
        // A fatal failure in SetUp skips the test's body, so the tests can use the pointer without
        // checking it.
        ASSERT_NE(fd, nullptr);
    }
    // Answers every fetch in flight with `body` and lets the routines see it.
    void Answer(const std::string& body, long status = 200) {
        // The reply must be in place before Deliver completes the waiting requests; the frame
        // after that lets the routines take up the result.
        web->SetText(kSettingsUrl, body, status);
        web->Deliver();
        Frames(1);
    }
    AdFileDownloader* fd = nullptr;
};

TEST_F(AdSettings, TheFirstFrameStartsOneFetchOfTheConfiguredDocument) {
    EXPECT_EQ(Fetches(), 1);
    const auto& made = web->Requests();
    // Found by its address, not its position, so other requests made at launch do not matter.
    const auto fetch =
        std::find_if(made.begin(), made.end(), [](const auto& r) { return r.url == kSettingsUrl; });
    ASSERT_NE(fetch, made.end());
    EXPECT_EQ(fetch->origin, engine::net::UrlOrigin::Configuration);
}

TEST_F(AdSettings, AGoodDocumentSetsTheFrequencyAndTheNetworkOrder) {
    // isInReview is 0, so the plain frequency applies and not the 0 beside it. The unknown key
    // does no harm.
    Answer(R"({"frequency": 3, "reviewAdfrequency": 0, "isInReview": 0, "reviewVersion": 1.0,
               "isChartBoostFirst": 1, "somethingElse": "ignored"})");
    EXPECT_TRUE(fd->checkFreq);
    EXPECT_EQ(fd->Frequency(), 3);
    EXPECT_EQ(manager->priority[0], Sequence::ChartBoost);
    // A read fetches only while no document has been processed, so the reads above added none to
    // the launch's fetch.
    EXPECT_EQ(Fetches(), 1);  // a processed document is not fetched again
}

TEST_F(AdSettings, ADocumentWithOnlyAFrequencyPutsTheSecondaryNetworkFirst) {
    Answer(R"({"frequency": 4})");
    EXPECT_EQ(fd->Frequency(), 4);
    // The primary network is first at launch, so a missing isChartBoostFirst does not keep the
    // order but changes it.
    EXPECT_EQ(manager->priority[0], Sequence::Backup);
}

TEST_F(AdSettings, UnreadableTextChangesNothingAndIsLogged) {
    // An object cut short, an empty body, JSON that is not an object, and a web page.
    for (const char* body : {"{\"frequency\": 3", "", "[1, 2]", "<html>moved</html>"}) {
        SCOPED_TRACE(body);
        // Cleared in each round, so that the message found below belongs to this body.
        log.clear();
        fd->GetText();
        Answer(body);
        EXPECT_FALSE(fd->checkFreq);
        // Reads the field, because Frequency() would start another fetch while there is no
        // document.
        EXPECT_EQ(fd->freq, 0);
        EXPECT_EQ(manager->priority[0], Sequence::ChartBoost);
        const bool logged = std::any_of(log.begin(), log.end(), [](const auto& m) {
            return m.text.starts_with("The ad settings cannot be read");
        });
        EXPECT_TRUE(logged);
    }
}

// What a hostile or careless server may send: a body no real document comes near, nesting past any
// real one (both refused and logged, nothing changes), and numbers out of range (read, clamped).
TEST_F(AdSettings, HostileBodiesAreRefusedAndOutOfRangeNumbersClamped) {
    struct Case {
        const char* name;
        std::string body;
        bool readable;
        std::int32_t frequency;
    };
    // The first and third bodies are well-formed JSON with a frequency of 3, so they are refused
    // for size and depth alone, and that 3 must not get through. 1e400 is beyond a double: in an
    // unused key it changes nothing, and as the frequency it becomes 2147483647, the largest
    // 32-bit integer.
    const Case cases[] = {
        {"7 MB", R"({"frequency": 3, "pad": ")" + std::string(7'000'000, 'x') + "\"}", false, 0},
        {"a million deep", std::string(1'000'000, '['), false, 0},
        {"40 deep", R"({"frequency": 3, "a": )" + std::string(40, '[') + std::string(40, ']') + "}",
         false, 0},
        {"unused 1e400", R"({"frequency": 3, "unused": 1e400})", true, 3},
        {"frequency 1e400", R"({"frequency": 1e400})", true, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Both fields go back to their starting values, so that what an earlier case left cannot
        // pass for this one's result.
        fd->checkFreq = false;
        fd->freq = 0;
        fd->GetText();
        Answer(c.body);
        EXPECT_EQ(fd->checkFreq, c.readable);
        EXPECT_EQ(fd->freq, c.frequency);
        const bool refused = std::any_of(log.begin(), log.end(), [](const auto& m) {
            return m.text.starts_with("The ad settings cannot be read");
        });
        EXPECT_EQ(refused, !c.readable);
    }
}

// On the desktop the document is read on a worker thread; the routine waits for it over frames.
TEST_F(AdSettings, ADocumentReadOnTheWorkerThreadAppliesOnALaterFrame) {
    // Put in place before the reply is delivered, so that this document is read on the thread.
    engine.device.work = std::make_unique<platform::WorkerThread>(engine);
    web->SetText(kSettingsUrl, R"({"frequency": 6, "isChartBoostFirst": 1})");
    web->Deliver();
    // The worker runs in real time, so each round sleeps a millisecond for it and then runs a
    // frame in which the routine can see the result. After 500 rounds the loop gives up, and the
    // test fails instead of hanging.
    for (int i = 0; i < 500 && !fd->checkFreq; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(fd->Frequency(), 6);
    EXPECT_EQ(manager->priority[0], Sequence::ChartBoost);
}

TEST_F(AdSettings, ALaterDocumentReplacesAnEarlierOneButAMalformedOneDoesNot) {
    Answer(R"({"frequency": 3, "isChartBoostFirst": 1})");
    // Asked for outright, because with a document in place Frequency() no longer fetches.
    fd->GetText();
    Answer("not json");
    EXPECT_EQ(fd->Frequency(), 3);
    fd->GetText();
    Answer(R"({"frequency": 5})");
    EXPECT_EQ(fd->Frequency(), 5);
    // The last document names no network, so the 1 of the first does not live on: a document
    // replaces the earlier settings and is not merged with them.
    EXPECT_EQ(manager->priority[0], Sequence::Backup);
}

TEST_F(AdSettings, AFailedDownloadLogsItsErrorAndEveryLaterReadFetchesAgain) {
    // The body is a good document, so the status alone keeps it from being applied.
    Answer(R"({"frequency": 3})", 404);
    EXPECT_TRUE(Logged("HTTP/1.1 404"));
    EXPECT_EQ(fd->Frequency(), 0);
    EXPECT_EQ(fd->Frequency(), 0);
    // One fetch from the launch and one from each of the two reads.
    EXPECT_EQ(Fetches(), 3);

    // The fetches started by those two reads are still waiting; they now fail without any HTTP
    // status.
    web->SetFailure(kSettingsUrl, "Could not resolve host: files.example");
    web->Deliver();
    Frames(1);
    EXPECT_TRUE(Logged("Could not resolve host: files.example"));
    EXPECT_FALSE(fd->checkFreq);
}

TEST_F(AdSettings, ReadsBeforeTheDocumentArrivesAllYieldZero) {
    std::vector<int> answers;
    for (int i = 0; i < 3; ++i) answers.push_back(fd->Frequency());
    EXPECT_EQ(answers, (std::vector{0, 0, 0}));
    // The launch's fetch and one for each of the three reads.
    EXPECT_EQ(Fetches(), 4);
    Answer(R"({"frequency": 2})");  // every fetch in flight applies the same document
    EXPECT_EQ(fd->Frequency(), 2);
}

TEST_F(AdSettings, ADocumentWithoutACoordinatorBesideItStillApplies) {
    engine::GameObject& other = engine.CreateObject("Loose");
    auto& loose = other.AddComponent<AdFileDownloader>();
    // Hands the text straight to the parser, with no fetch. The frequency is stored even though no
    // manager is there to take the network order, and the log says so.
    loose.Processjson(R"({"frequency": 6})");
    EXPECT_EQ(loose.freq, 6);
    EXPECT_TRUE(loose.checkFreq);
    const bool logged = std::any_of(log.begin(), log.end(), [](const auto& m) {
        return m.text.find("No AdManager") != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

// The other frequency applies only when isInReview is exactly 1 and the app's version reads as a
// number equal to reviewVersion.
TEST_F(AdSettings, TheBuildUnderReviewUsesTheReviewFrequency) {
    struct Case {
        const char* appVersion;
        const char* decimalSeparator;
        const char* document;
        int frequency;
    };
    // Spaces around the version are ignored. "1.4.2" is not one number, and an empty version does
    // not count as 0, so both get the plain frequency. With a comma as the separator "1,4" equals
    // 1.4, while "1.4" does not.
    const Case cases[] = {
        {"1.4", ".", R"({"frequency":3,"isInReview":1,"reviewVersion":1.4,"reviewAdfrequency":0})",
         0},
        {"1.4", ".", R"({"frequency":3,"isInReview":1,"reviewVersion":1.5,"reviewAdfrequency":0})",
         3},
        {"1.4", ".", R"({"frequency":3,"isInReview":2,"reviewVersion":1.4,"reviewAdfrequency":0})",
         3},
        {"1.4", ".", R"({"frequency":3,"isInReview":0,"reviewVersion":1.4,"reviewAdfrequency":7})",
         3},
        {" 2 ", ".", R"({"frequency":3,"isInReview":1,"reviewVersion":2,"reviewAdfrequency":7})",
         7},
        {"1.4.2", ".",
         R"({"frequency":3,"isInReview":1,"reviewVersion":1.4,"reviewAdfrequency":7})", 3},
        {"", ".", R"({"frequency":3,"isInReview":1,"reviewVersion":0,"reviewAdfrequency":7})", 3},
        {"1,4", ",", R"({"frequency":3,"isInReview":1,"reviewVersion":1.4,"reviewAdfrequency":7})",
         7},
        {"1.4", ",", R"({"frequency":3,"isInReview":1,"reviewVersion":1.4,"reviewAdfrequency":7})",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appVersion) + " " + c.document);
        // The version and the separator are set before the document arrives, so they hold both
        // when it is processed and when the frequency is read.
        engine.device.app.version = c.appVersion;
        engine.device.app.numberFormat.decimalSeparator = c.decimalSeparator;
        Settings(c.document);
        EXPECT_EQ(fd->Frequency(), c.frequency);
    }
}

TEST(VersionNumber, ReadsOneDecimalNumberOnly) {
    const engine::NumberFormat dot;
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Empty braces stand for no value, which is not the same as 0. A sign and a missing digit on
    // one side of the point are accepted; a second point, letters, an inner space and an exponent
    // are not.
    const Case cases[] = {
        {"1", 1.0f},  {"1.25", 1.25f}, {"-0.5", -0.5f}, {"+3", 3.0f}, {".5", 0.5f},
        {"7.", 7.0f}, {"1.2.3", {}},   {"1.2b", {}},    {"v1", {}},   {"", {}},
        {".", {}},    {"-", {}},       {"1 2", {}},     {"1e3", {}},  {"1e99999", {}},
    };
    // The expected values are exact in binary, so they can be compared without a tolerance.
    for (const Case& c : cases)
        EXPECT_EQ(CoustomAdsScriptsByKX::ReadVersionNumber(c.text, dot), c.value) << c.text;
}

}  // namespace
}  // namespace ads_test
