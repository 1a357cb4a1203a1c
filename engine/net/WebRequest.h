#pragma once
// One web request as the game sees it: a handle that completes on the frame loop, at step (a) of a
// frame, and never changes after that while anyone holds it. A step routine waits for it with
//
//   auto request = Engine::Current().device.Web().GetText(url, net::UrlOrigin::Configuration);
//   co_await WaitFor(request);
//   if (request->Failed()) Log::Info(request->Error());
//
// The accessors of the result may only be read once IsDone() holds (they raise an error before).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/net/WebResult.h"

namespace engine::net {

enum class WebRequestKind : std::uint8_t { Text, Picture };

class WebRequest {
  public:
    WebRequest(std::string url, WebRequestKind kind) : url_(std::move(url)), kind_(kind) {}

    [[nodiscard]] const std::string& Url() const { return url_; }
    [[nodiscard]] WebRequestKind Kind() const { return kind_; }
    [[nodiscard]] bool IsDone() const { return done_; }

    // the result, once done
    [[nodiscard]] const WebResult& Result() const {
        if (!done_)
            throw std::logic_error("The web request for " + url_ + " has not completed yet.");
        return result_;
    }
    [[nodiscard]] bool IsNetworkError() const { return Result().networkError; }
    [[nodiscard]] long Status() const { return Result().status; }
    [[nodiscard]] bool Failed() const { return Result().Failed(); }
    [[nodiscard]] const std::string& Error() const { return Result().error; }
    [[nodiscard]] const std::string& Text() const { return Result().text; }
    [[nodiscard]] const std::shared_ptr<const engine::Picture>& Picture() const {
        return Result().picture;
    }

    // The web service that made it makes it anew for another request, on the main thread, once
    // nobody else holds it: the address's storage is kept.
    void Renew(const std::string& url, WebRequestKind kind) {
        url_.assign(url);
        kind_ = kind;
        done_ = false;
        result_ = {};
    }

    // Called once by the web service, on the main thread; later calls are ignored.
    void Complete(WebResult result) {
        if (done_) return;
        result_ = std::move(result);
        done_ = true;
    }

  private:
    std::string url_;
    WebRequestKind kind_;
    bool done_ = false;
    WebResult result_;
};

using WebRequestHandle = std::shared_ptr<const WebRequest>;

}  // namespace engine::net
