#pragma once
// A fresh engine with the libcurl web service held to tight limits, so that every timeout and cap
// of the tests trips within two seconds, and the test servers it talks to.
#include <chrono>
#include <thread>

#include "platform/curl/CurlWebRequests.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/net/WebTestServer.h"

namespace net_test {

inline engine::net::WebLimits TightLimits() {
    engine::net::WebLimits limits;
    limits.connectTimeoutMs = 1500;
    limits.totalTimeoutMs = 2000;
    limits.maxRedirects = 3;
    limits.nameLookupGraceMs = 1500;  // a loaded machine's failing lookup must not reach libcurl
    limits.maxBodyBytes = 32 * 1024;
    limits.maxPictureSide = 32;
    return limits;
}

class WebFixture : public engine::test::EngineFixture {
  protected:
    // Frames, each after a millisecond of real time, until `done` holds; the frames it took.
    // Gives up (failing the test) after ten seconds.
    template <class Done>
    int FramesUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int frames = 0;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "still waiting after 10 s";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
            ++frames;
        }
        return frames;
    }
    int FramesUntilDone(const engine::net::WebRequestHandle& request) {
        return FramesUntil([&] { return request->IsDone(); });
    }

    WebTestServer server;
    SilentServer silent;
    platform::curl::CurlWebRequests web{engine, TightLimits()};
};

}  // namespace net_test
