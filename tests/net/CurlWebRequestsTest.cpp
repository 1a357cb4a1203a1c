// The libcurl web service against real servers on 127.0.0.1: every way a server can answer, all
// requests in flight at once, results only ever completed inside a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/TempDirectory.h"
#include "tests/net/WebTestSupport.h"

namespace {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Sends requests to the fixture's local servers, runs engine frames until they complete, then
// inspects the returned handles. Transfers proceed on another thread, but a handle changes to done
// only inside a frame, so a test has to run frames before it reads an answer; asking a pending
// request for its text throws. Handles share ownership of their request, and whether one is still
// held decides if its storage may serve a later request.
class CurlWebRequests : public net_test::WebFixture {};

// One address and the answer expected from it. A network error and a status are separate: a 404 is
// a complete answer without a network error, while a redirect loop or an oversized body is a
// network error that still shows the status received, 302 or 200. The status stays 0 when no
// response came at all.
struct TextCase {
    const char* name;
    std::string url;
    bool networkError;
    long status;
    std::string errorHas;  // empty: no error text at all
    std::string body;      // checked when there is no network error
};

TEST_F(CurlWebRequests, TextAnswersOfEveryKindCompleteSideBySide) {
    const std::vector<TextCase> cases = {
        {"good document", server.Url("/good"), false, 200, "", net_test::WebTestServer::kGoodJson},
        {"malformed text is passed on", server.Url("/malformed"), false, 200, "",
         "{\"frequency\": 2,"},
        {"not found", server.Url("/missing"), false, 404, "404", "no such page"},
        {"server error", server.Url("/broken"), false, 500, "500", "it broke"},
        {"redirect followed", server.Url("/to-good"), false, 200, "",
         net_test::WebTestServer::kGoodJson},
        {"redirect loop", server.Url("/loop"), true, 302, "Maximum (3) redirects", ""},
        {"redirect to a local file", server.Url("/to-file"), true, 302, "file", ""},
        {"slow drip hits the total timeout", server.Url("/drip"), true, 200, "timed out", ""},
        {"never answers", silent.Url(), true, 0, "timed out", ""},
        {"chunked body over the cap", server.Url("/huge-chunked"), true, 200,
         "larger than the limit of 32768 bytes", ""},
        {"sized body over the cap", server.Url("/huge-sized"), true, 200,
         "larger than the limit of 32768 bytes", ""},
        {"no such host", "http://no-such-host.invalid/x", true, 0, "no-such-host.invalid", ""},
    };
    std::vector<WebRequestHandle> requests;
    for (const auto& c : cases) requests.push_back(web.GetText(c.url, UrlOrigin::Document));
    // No frame has run since the first request, so even a transfer that has already finished still
    // counts as in flight.
    EXPECT_EQ(web.InFlight(), static_cast<int>(cases.size()));

    FramesUntil([&] { return web.InFlight() == 0; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TextCase& c = cases[i];
        const auto& r = *requests[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.IsDone());
        EXPECT_EQ(r.IsNetworkError(), c.networkError) << r.Error();
        EXPECT_EQ(r.Status(), c.status);
        // Failed covers both kinds of failure: the 404 fails by its status alone, the drip by its
        // network error despite a status of 200.
        EXPECT_EQ(r.Failed(), c.networkError || c.status >= 400);
        // The two matchers have different types, so one is wrapped in Matcher to give the
        // conditional a common type.
        EXPECT_THAT(r.Error(), c.errorHas.empty() ? ::testing::Matcher<std::string>(IsEmpty())
                                                  : HasSubstr(c.errorHas));
        // After a network error the table makes no claim about the body, so it is not compared.
        if (!c.networkError) {
            EXPECT_EQ(r.Text(), c.body);
        }
        EXPECT_EQ(r.Picture(), nullptr);
    }
}

TEST_F(CurlWebRequests, PicturesDecodeWithinTheLimitsAndFailReadablyOtherwise) {
    const auto good = web.GetPicture(server.Url("/picture"), UrlOrigin::Document);
    const auto notPicture = web.GetPicture(server.Url("/not-picture"), UrlOrigin::Document);
    const auto tooLarge = web.GetPicture(server.Url("/big-picture"), UrlOrigin::Document);
    const auto missing = web.GetPicture(server.Url("/missing"), UrlOrigin::Document);
    FramesUntil([&] { return web.InFlight() == 0; });

    ASSERT_FALSE(good->Failed()) << good->Error();
    ASSERT_NE(good->Picture(), nullptr);
    const auto& p = *good->Picture();
    EXPECT_EQ(p.width, 4);
    EXPECT_EQ(p.height, 2);
    ASSERT_EQ(p.pixels.size(), 4u * 2u * 4u);
    // Rows are packed at 4 bytes a pixel, so this is (4 + 3) * 4 = 28, the last pixel of the 32
    // bytes.
    const std::size_t at = (1 * 4 + 3) * 4;  // row 1 (from the top), column 3
    EXPECT_EQ(std::vector<unsigned char>(p.pixels.begin() + at, p.pixels.begin() + at + 4),
              (std::vector<unsigned char>{3, 1, 200, 255}));

    // A body that cannot become a picture counts as a network error even though the server
    // answered; the 404 below does not.
    EXPECT_TRUE(notPicture->IsNetworkError());
    EXPECT_THAT(notPicture->Error(), HasSubstr("not a picture"));
    EXPECT_EQ(notPicture->Picture(), nullptr);
    EXPECT_TRUE(tooLarge->IsNetworkError());
    // One side over the limit is enough: 8 is within 32, but 64 is not.
    EXPECT_THAT(tooLarge->Error(), HasSubstr("64 x 8, larger than the limit of 32"));
    EXPECT_EQ(tooLarge->Picture(), nullptr);
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Picture(), nullptr);
}

TEST_F(CurlWebRequests, LocalFilesOnlyForAddressesFromTheConfiguration) {
    platform::TempDirectory dir;
    const auto file = dir.Path() / "settings.json";
    std::ofstream(file) << "{\"frequency\": 5}";
    const std::string url = "file://" + file.string();

    const auto fromConfig = web.GetText(url, UrlOrigin::Configuration);
    // The address is the same as above and only the origin differs, so the origin alone decides
    // the refusal.
    const auto fromDocument = web.GetText(url, UrlOrigin::Document);
    const auto missingFile =
        web.GetText("file://" + (dir.Path() / "nothing").string(), UrlOrigin::Configuration);
    // Coming from the configuration opens local files, not other schemes.
    const auto otherScheme = web.GetText("ftp://127.0.0.1/x", UrlOrigin::Configuration);
    FramesUntil([&] { return web.InFlight() == 0; });

    EXPECT_FALSE(fromConfig->Failed()) << fromConfig->Error();
    EXPECT_EQ(fromConfig->Text(), "{\"frequency\": 5}");
    EXPECT_TRUE(fromDocument->IsNetworkError());
    EXPECT_THAT(fromDocument->Error(), HasSubstr("local files are only read from addresses in"));
    EXPECT_THAT(fromDocument->Text(), IsEmpty());
    EXPECT_TRUE(missingFile->IsNetworkError());
    EXPECT_TRUE(otherScheme->IsNetworkError());
    EXPECT_THAT(otherScheme->Error(), HasSubstr("only http and https"));
}

TEST_F(CurlWebRequests, ResultsArriveOnlyInsideAFrameAndFramesGoOnMeanwhile) {
    const auto refused = web.GetText("file:///etc/hostname", UrlOrigin::Document);
    const auto quick = web.GetText(server.Url("/good"), UrlOrigin::Document);
    const auto slow = web.GetText(server.Url("/drip"), UrlOrigin::Document);
    // Gives the quick transfer time to finish, so that the checks below concern delivery rather
    // than a slow answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Finished on the transfer thread or refused outright: still not done until a frame runs.
    EXPECT_FALSE(refused->IsDone());
    EXPECT_FALSE(quick->IsDone());
    EXPECT_THROW((void)quick->Text(), std::logic_error);
    Frames(1);
    EXPECT_TRUE(refused->IsDone());

    const double before = engine.GetTime().Now();
    const int frames = FramesUntilDone(slow);
    EXPECT_GT(frames, 20);  // the drip lasts the whole 2 s timeout; frames ticked throughout
    EXPECT_GT(engine.GetTime().Now(), before);
    EXPECT_TRUE(quick->IsDone());
    EXPECT_EQ(web.InFlight(), 0);
}

// Asked again and again, as the connectivity probe asks, a request is made in the storage of an
// earlier one, but only of one nobody holds any more: a request the game still holds keeps its
// answer, and one with a long body is given back rather than kept.
TEST_F(CurlWebRequests, AskingAgainReusesOnlyRequestsNobodyHolds) {
    WebRequestHandle first = web.GetText(server.Url("/missing"), UrlOrigin::Document);
    FramesUntilDone(first);
    // A weak pointer watches the request without counting as a holder, which would itself prevent
    // the reuse.
    const std::weak_ptr<const engine::net::WebRequest> firstKept = first;

    const auto second = web.GetText(server.Url("/good"), UrlOrigin::Document);
    // The first request is finished but still held here, so the second has to get storage of its
    // own.
    EXPECT_NE(second.get(), first.get());
    FramesUntilDone(second);
    EXPECT_EQ(first->Url(), server.Url("/missing"));
    EXPECT_EQ(first->Status(), 404);
    EXPECT_EQ(first->Text(), "no such page");

    const engine::net::WebRequest* const firstStorage = first.get();
    first.reset();
    // The service still owns the request after the last handle is gone. Without this check, equal
    // addresses below could be mere chance, with freed memory handed out again.
    ASSERT_FALSE(firstKept.expired());
    const auto third = web.GetText(server.Url("/good"), UrlOrigin::Document);
    EXPECT_EQ(third.get(), firstStorage);
    // Reused storage has to start afresh: pending and with the new address, and later without the
    // 404's text or error.
    EXPECT_FALSE(third->IsDone());
    EXPECT_EQ(third->Url(), server.Url("/good"));
    FramesUntilDone(third);
    EXPECT_EQ(third->Status(), 200);
    EXPECT_EQ(third->Text(), net_test::WebTestServer::kGoodJson);
    EXPECT_THAT(third->Error(), IsEmpty());

    WebRequestHandle page = web.GetText(server.Url("/long-page"), UrlOrigin::Document);
    FramesUntilDone(page);
    EXPECT_EQ(page->Text().size(), 16u * 1024);
    const std::weak_ptr<const engine::net::WebRequest> pageKept = page;
    page.reset();
    // Unlike the short answer above, this request is freed with its last handle, so the service
    // kept no reference to it.
    EXPECT_TRUE(pageKept.expired());
}

TEST_F(CurlWebRequests, ShutdownWithRequestsInFlightJoinsAndLeavesThemPending) {
    // Declared outside the block so that the handles outlive the service and can be inspected
    // after its destructor has run.
    WebRequestHandle hanging;
    WebRequestHandle dripping;
    {
        // A second service on the same engine can be destroyed in mid-test while the fixture's own
        // stays in place.
        platform::curl::CurlWebRequests own(engine, net_test::TightLimits());
        hanging = own.GetText(silent.Url(), UrlOrigin::Document);
        dripping = own.GetText(server.Url("/drip"), UrlOrigin::Document);
        // Lets both transfers get under way; neither can finish this soon, as one server never
        // answers and the other drips until the timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Frames(3);  // the delivery event left behind finds the service gone
    // Shutdown does not complete the requests with an error: they stay pending for good, so code
    // waiting on such a handle sees no result.
    EXPECT_FALSE(hanging->IsDone());
    EXPECT_FALSE(dripping->IsDone());
    EXPECT_THAT(log.Texts(engine::LogType::Log),
                ::testing::Contains("Web requests still running at shutdown were ended: 2"));
}

}  // namespace
