// What the transfer thread settles without libcurl: a configuration's plain local files, read as
// libcurl reads them (the same addresses in a form only libcurl reads give the same results), and
// host names that cannot be found, which fail in libcurl's words. Neither loads the library; the
// first request that reaches a server does.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/curl/HostLookup.h"
#include "platform/headless/TempDirectory.h"
#include "tests/net/WebTestSupport.h"

namespace {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;

bool CurlLoaded() {
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
}

// An error text with its address taken out, so results for two spellings of one file compare.
std::string WithoutAddress(std::string error, const std::string& url) {
    for (auto at = error.find(url); at != std::string::npos; at = error.find(url))
        error.replace(at, url.size(), "URL");
    return error;
}

using CurlOffTheLaunch = net_test::WebFixture;

TEST_F(CurlOffTheLaunch, LocalFilesReadAsLibcurlReadsThem) {
    platform::TempDirectory dir;
    const std::string root = dir.Path().string();
    std::ofstream(dir.Path() / "settings.json") << "{\"frequency\": 5}";
    std::ofstream(dir.Path() / "a b.json") << "spaced";
    std::ofstream(dir.Path() / "empty.json");
    std::ofstream(dir.Path() / "huge.json")
        << std::string(net_test::TightLimits().maxBodyBytes + 1, 'x');
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::vector<std::string> paths = {
        root + "/settings.json", root + "/a%20b.json",
        root + "/empty.json",    root + "/huge.json",
        root + "/missing.json",  root + "/no%20such/x.json",
        root + "/folder",        root + "/folder/../settings.json",
    };
    std::vector<std::pair<WebRequestHandle, WebRequestHandle>> requests;
    for (const std::string& path : paths) {
        // "file://localhost/..." is left to libcurl; "file:///..." is read directly where plain.
        requests.emplace_back(web.GetText("file://" + path, UrlOrigin::Configuration),
                              web.GetText("file://localhost" + path, UrlOrigin::Configuration));
    }
    FramesUntil([&] { return web.InFlight() == 0; });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const auto& direct = *requests[i].first;
        const auto& curl = *requests[i].second;
        EXPECT_EQ(direct.IsNetworkError(), curl.IsNetworkError());
        EXPECT_EQ(direct.Status(), curl.Status());
        EXPECT_EQ(direct.Text(), curl.Text());
        EXPECT_EQ(WithoutAddress(direct.Error(), "file://" + paths[i]),
                  WithoutAddress(curl.Error(), "file://localhost" + paths[i]));
    }
    EXPECT_EQ(requests[0].first->Text(), "{\"frequency\": 5}");
    EXPECT_THAT(requests[5].first->Error(),
                ::testing::StartsWith("Couldn't open file " + root + "/no%20such/x.json ("));
}

TEST_F(CurlOffTheLaunch, LibcurlLoadsOnlyForARequestThatReachesAServer) {
    // ctest runs each test in a process of its own; a run of several in one process may not.
    if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
    platform::TempDirectory dir;
    std::ofstream(dir.Path() / "settings.json") << "{}";
    const auto local =
        web.GetText("file://" + (dir.Path() / "settings.json").string(), UrlOrigin::Configuration);
    const auto asked = std::chrono::steady_clock::now();
    const auto nowhere =
        web.GetText("https://no-such-host.invalid/generate_204", UrlOrigin::Configuration);
    FramesUntil([&] { return web.InFlight() == 0; });
    EXPECT_EQ(local->Text(), "{}");
    EXPECT_TRUE(nowhere->IsNetworkError());
    // A resolver slower than the grace hands the request to libcurl, as it should; what is tested
    // here is a name the resolver says is unknown in time.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    if (CurlLoaded() && took.count() >= net_test::TightLimits().nameLookupGraceMs)
        GTEST_SKIP() << "this machine's resolver took " << took.count() << " ms to answer";
    EXPECT_EQ(nowhere->Error(),
              "Could not resolve host: no-such-host.invalid "
              "(https://no-such-host.invalid/generate_204)");
    EXPECT_FALSE(CurlLoaded());

    const auto served = web.GetText(server.Url("/good"), UrlOrigin::Document);
    FramesUntilDone(served);
    EXPECT_FALSE(served->Failed()) << served->Error();
    EXPECT_TRUE(CurlLoaded());
}

TEST(HostToLookUp, OnlyPlainHostNamesAreLookedUpBeforeLibcurl) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://connectivitycheck.gstatic.com/generate_204", "connectivitycheck.gstatic.com"},
        {"http://Files.Example:8080/a?b#c", "Files.Example"},
        {"https://host.example.", "host.example."},
        {"https://127.0.0.1/x", ""},  // a literal address
        {"http://[::1]:80/x", ""},
        {"http://localhost:8080/x", ""},  // libcurl answers these itself
        {"http://app.localhost/x", ""},
        {"http://user@host.example/x", ""},  // user info
        {"http://h%6fst.example/x", ""},     // escapes
        {"http://h\xc3\xa9.example/x", ""},  // an international name
        {"http://host.example:/x", ""},
        {"http://host.example:8x/x", ""},
        {"ftp://host.example/x", ""},
        {"HTTPS://host.example/x", ""},
        {"file:///etc/hostname", ""},
    };
    for (const auto& [url, host] : cases) EXPECT_EQ(platform::curl::HostToLookUp(url), host) << url;
}

}  // namespace
