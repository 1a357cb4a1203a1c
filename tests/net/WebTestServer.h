/*
 * Answers HTTP requests from the code under test over loopback TCP, on ports the system picks.
 * WebTestServer registers its handlers, binds, and then starts a thread that accepts connections;
 * its constructor returns once that server is running, so a test can connect at once. The
 * streaming handlers watch an atomic flag, which the destructor raises before it stops the server
 * and joins the thread. SilentServer needs no thread, since the kernel completes connections to a
 * listening socket by itself.
 */
#pragma once
// Real servers on 127.0.0.1 for the web-request tests: an HTTP server with one route per way a
// server can behave (good, broken, slow, huge, redirecting), and a socket that accepts connections
// into its backlog but never answers.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace net_test {

// A w x h PNG whose pixel (x, y) is (x, y, 200, 255).
inline std::string PngBytes(int w, int h) {
    // Rows are packed without padding, four bytes a pixel, to match the stride of w * 4 below: in
    // a 4 x 2 picture, pixel (3, 1) starts at byte 1 * 16 + 3 * 4 = 28.
    std::string pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels += {char(x), char(y), char(200), char(255)};
    std::string png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
        },
        &png, w, h, 4, pixels.data(), w * 4);
    return png;
}

class WebTestServer {
  public:
    static constexpr const char* kGoodJson = R"({"frequency": 2, "isChartBoostFirst": 1})";

    WebTestServer() {
        Route("/good", kGoodJson, "application/json");
        Route("/malformed", "{\"frequency\": 2,", "application/json");
        Route("/picture", PngBytes(4, 2), "image/png");
        // The width of 64 is over the maxPictureSide of 32 in TightLimits; the height of 8 is not.
        Route("/big-picture", PngBytes(64, 8), "image/png");
        Route("/not-picture", "<html>surely a picture</html>", "image/png");
        // set_content announces the length, so a client can see 65536 bytes coming, twice the
        // maxBodyBytes of TightLimits, before reading the body.
        Route("/huge-sized", std::string(64 * 1024, 'x'), "text/plain");
        Route("/long-page", std::string(16 * 1024, 'p'), "text/plain");
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("it broke", "text/plain");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/to-good", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/good");
        });
        // Chunked, so no length is announced: a client learns of the 64 x 16 KiB = 1 MiB only by
        // counting what arrives. A failed write ends the transfer.
        server_.Get("/huge-chunked", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                const std::string block(16 * 1024, 'y');
                for (int i = 0; i < 64 && !closing_; ++i)
                    if (!sink.write(block.data(), block.size())) return false;
                sink.done();
                return true;
            });
        });
        // 100 single bytes, 50 ms apart, take about 5 s, past the 2 s totalTimeoutMs of
        // TightLimits, although data keeps arriving.
        server_.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 100 && !closing_; ++i) {
                    if (!sink.write("d", 1)) return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                sink.done();
                return true;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Connections made before the accept loop runs pile up in a short backlog, and a dropped
        // connection attempt is only retried a second later.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WebTestServer() {
        // Must come before stop() and join(): the listening thread waits for running handlers as
        // it ends, so a /drip in progress could otherwise hold up the join for seconds.
        closing_ = true;
        server_.stop();
        thread_.join();
    }
    WebTestServer(const WebTestServer&) = delete;
    WebTestServer& operator=(const WebTestServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    // The handler owns the body and copies it into each response. It keeps `type` as a bare
    // pointer, so that text must outlive the server, as string literals do.
    void Route(const std::string& path, std::string body, const char* type) {
        server_.Get(
            path, [body = std::move(body), type](const httplib::Request&, httplib::Response& res) {
                res.set_content(body, type);
            });
    }

    httplib::Server server_;
    std::atomic<bool> closing_{false};
    int port_ = 0;
    std::thread thread_;
};

// A listening socket nobody accepts from: connections succeed, requests go unanswered.
class SilentServer {
  public:
    SilentServer() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(fd_, 8), 0);
        // The address was bound with port 0, which makes the system choose a free port;
        // getsockname reads back which one.
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    [[nodiscard]] std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/anything";
    }

  private:
    int fd_;
    int port_ = 0;
};

}  // namespace net_test
