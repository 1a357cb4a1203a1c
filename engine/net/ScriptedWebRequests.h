#pragma once
// A web service for tests and scripted runs: nothing leaves the process. Each address answers
// with the result set for it; a request stays in flight until Deliver() runs (a test calls it
// between frames, on the main thread), so a test chooses the frame a download finishes in.
// Requests for an address with no result set stay in flight, like a server that never answers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequests.h"

namespace engine::net {

class ScriptedWebRequests : public WebRequests {
  public:
    struct Made {
        std::string url;
        WebRequestKind kind;
        UrlOrigin origin;
    };

    // How later deliveries answer `url`.
    void SetResult(const std::string& url, WebResult result);
    void SetText(const std::string& url, std::string body, long status = 200);
    void SetFailure(const std::string& url, std::string error);
    void Forget(const std::string& url);

    // Completes every in-flight request whose address has a result; returns how many.
    int Deliver();
    [[nodiscard]] const std::vector<Made>& Requests() const { return made_; }

    [[nodiscard]] WebRequestHandle GetText(const std::string& url, UrlOrigin origin) override;
    [[nodiscard]] WebRequestHandle GetPicture(const std::string& url, UrlOrigin origin) override;
    [[nodiscard]] int InFlight() const override { return static_cast<int>(pending_.size()); }

  private:
    WebRequestHandle Start(const std::string& url, WebRequestKind kind, UrlOrigin origin);

    std::map<std::string, WebResult> results_;
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<Made> made_;
};

}  // namespace engine::net
