#pragma once
// The transfer thread: one libcurl multi handle that runs every transfer at once. Jobs come in
// through a locked queue; each finished request is handed to `deliver` on this thread. Destroying
// the worker wakes it, ends the requests still under way without delivering them, and joins the
// thread.
//
// libcurl is loaded by this thread (CurlApi.h), and only for a request that needs it, so neither
// the launch nor a frame waits for the library, and a run that needs no network never loads it:
// a configuration's plain local files are read here directly (LocalFileRead.h), and until libcurl
// is loaded an http or https request first looks its host name up (HostLookup.h), failing as
// libcurl would when the name is not found. A lookup that has not answered within kLookupGrace
// hands its request to libcurl, whose own lookup and timeouts then apply (less the time spent).
// If the library cannot be loaded or started, every request that needs it fails with that text.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebLimits.h"
#include "platform/curl/CurlHandles.h"
#include "platform/curl/CurlTransfer.h"
#include "platform/curl/WebJob.h"

namespace platform::curl {

class CurlWorker {
  public:
    using Deliver = std::function<void(WebOutcome)>;
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kLookupGrace{250};

    CurlWorker(engine::net::WebLimits limits, Deliver deliver);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // From any thread. The job is copied into storage kept from one request to the next.
    void Submit(const WebJob& job);

  private:
    // What the thread shares with the callers and with lookups still running, which may outlive
    // the worker.
    struct Shared {
        std::mutex mutex;              // guards everything here
        std::condition_variable wake;  // the thread's wait while libcurl is not loaded
        // The first inboxCount of inbox wait; the thread swaps the list with its own, so that
        // both keep their slots' storage and a steady stream of requests allocates nothing on
        // the callers' side.
        std::vector<WebJob> inbox;
        std::size_t inboxCount = 0;
        std::vector<std::pair<std::uint64_t, bool>> answers;  // finished lookups: job, found
        CURLM* multi = nullptr;  // once set, the thread waits in its poll: wake-ups go there
        bool stopping = false;
        void Wake();  // with mutex held
    };
    struct Lookup {
        WebJob job;
        std::string host;
        Clock::time_point started;
    };

    void Run();
    // Waits for work; false once the worker is stopping.
    bool TakeWork(std::vector<WebJob>& jobs, std::size_t& count,
                  std::vector<std::pair<std::uint64_t, bool>>& answers);
    void Take(WebJob job);
    void Settle(std::uint64_t id, bool found);
    void HandOverSlowLookups();
    [[nodiscard]] std::optional<Clock::time_point> NextHandOver() const;
    // Loads libcurl and makes the multi handle once; false (with failure_ set) when it cannot.
    bool SetUp();
    void Start(WebJob job, engine::net::WebLimits limits);
    void Fail(std::uint64_t id, const std::string& why);
    void CollectFinished();
    void DropAll();

    engine::net::WebLimits limits_;
    Deliver deliver_;
    const bool proxied_;  // a proxy in the environment: libcurl sees every address itself
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();

    // the worker thread's own
    MultiHandle multi_;
    std::string failure_;  // set when libcurl could not be set up
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;
    std::map<std::uint64_t, Lookup> lookups_;  // by job id

    std::thread thread_;  // last: starts with all else ready
};

}  // namespace platform::curl
