#pragma once
// The requests a web backend has in flight, and the delivery of their results, as both request
// backends (libcurl's and the browser's fetch) keep them: a backend finishes a request wherever
// its transfer ends (the transfer thread, a decode thread, a browser callback), and the result
// waits in a locked mailbox until step (a) of the next frame, where a delivery event posted to the
// engine completes it on the main thread. The delivery event is posted only while requests are in
// flight, so an idle app pays nothing per frame. Requests still in flight when this goes never
// complete, and results finished after that are dropped.
//
// A request asked for again and again (the connectivity probe, every second) allocates nothing on
// the frame loop once it runs: the lists keep their storage, and a completed request with a small
// result is kept aside, to be made anew for a later request once the game has let go of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/net/WebResult.h"

namespace platform::net {

class RequestDeliveries {
  public:
    // Runs at each delivery before the results are taken: the backend's own overdue work can
    // finish its requests in time to be delivered.
    using BeforeDelivery = std::function<void()>;
    // From any thread, any time: finishes the request `id` with `result`.
    using Finisher = std::function<void(std::uint64_t id, engine::net::WebResult result)>;

    // The engine must outlive this.
    explicit RequestDeliveries(engine::Engine& engine, BeforeDelivery beforeDelivery = {});

    // A new request in flight; its id is what Finish takes.
    [[nodiscard]] std::pair<std::uint64_t, engine::net::WebRequestHandle> Begin(
        const std::string& url, engine::net::WebRequestKind kind);
    // From any thread.
    void Finish(std::uint64_t id, engine::net::WebResult result) const;
    // Finish, for callers that may outlive this (it holds the mailbox weakly).
    [[nodiscard]] Finisher Finishing() const;
    [[nodiscard]] int InFlight() const;

  private:
    // Shared with the posted delivery events and the finishers, which hold it weakly.
    struct Mailbox {
        std::mutex mutex;
        std::vector<std::pair<std::uint64_t, engine::net::WebResult>> finished;  // any thread
        // main thread only
        std::vector<std::pair<std::uint64_t, engine::net::WebResult>> delivering;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<engine::net::WebRequest>>> inFlight;
        std::vector<std::shared_ptr<engine::net::WebRequest>> spare;  // oldest first
        std::uint64_t nextId = 1;
        bool deliveryPosted = false;
        BeforeDelivery beforeDelivery;
    };

    static void Put(Mailbox& mailbox, std::uint64_t id, engine::net::WebResult result);
    // A kept request nobody else holds, made anew; null when there is none.
    static std::shared_ptr<engine::net::WebRequest> TakeSpare(Mailbox& mailbox,
                                                              const std::string& url,
                                                              engine::net::WebRequestKind kind);
    static void KeepSpare(Mailbox& mailbox, std::shared_ptr<engine::net::WebRequest> request);
    static void Schedule(engine::Engine& engine, const std::weak_ptr<Mailbox>& weak);
    static void Deliver(engine::Engine& engine, const std::weak_ptr<Mailbox>& weak);

    engine::Engine& engine_;
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace platform::net
