#pragma once
// Servers on 127.0.0.1 that fail in the ways WebTestServer cannot: a port nobody listens on, a
// server that resets the connection half-way through a body, and a TLS server whose certificate
// is self-signed (so it must be refused).
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace net_test {

inline int LoopbackSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// An address whose port was just given up: connecting is refused at once.
inline std::string RefusedUrl() {
    int port = 0;
    close(LoopbackSocket(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/settings.json";
}

// Answers every request with the start of a long body, then resets the connection.
class ResetServer {
  public:
    ResetServer() : fd_(LoopbackSocket(port_)) {
        EXPECT_EQ(listen(fd_, 8), 0);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ResetServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    ResetServer(const ResetServer&) = delete;
    ResetServer& operator=(const ResetServer&) = delete;

    [[nodiscard]] std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json";
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            char request[4096];
            (void)read(client, request, sizeof request);
            const std::string start =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                "100000\r\n\r\n"
                "{\"frequency\": 2, \"isChartBoo";
            (void)write(client, start.data(), start.size());
            // A zero linger turns the close into a reset.
            const linger reset{1, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            close(client);
        }
    }

    int port_ = 0;
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// HTTPS with a certificate nobody vouches for: made for 127.0.0.1, signed by itself.
class SelfSignedTlsServer {
  public:
    SelfSignedTlsServer() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        server_ = std::make_unique<httplib::SSLServer>(cert, key);
        X509_free(cert);
        EVP_PKEY_free(key);
        server_->Get("/settings.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"frequency": 2})", "application/json");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SelfSignedTlsServer() {
        server_->stop();
        thread_.join();
    }
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    [[nodiscard]] std::string Url() const {
        return "https://127.0.0.1:" + std::to_string(port_) + "/settings.json";
    }

  private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace net_test
