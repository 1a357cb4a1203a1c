#pragma once
// The transfer thread: one libcurl multi handle that runs every transfer at once. Jobs come in
// through a locked queue (and a wake-up of the multi poll); each finished transfer is handed to
// `deliver` on this thread. Destroying the worker wakes it, ends the transfers still running
// without delivering them, and joins the thread.
//
// The thread loads libcurl itself (CurlApi.h) before its first transfer, so neither the launch
// nor the frame that asked for the first request waits for the library to load. Jobs submitted
// meanwhile wait in the queue. If the library cannot be loaded or started, every job fails with
// that text.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

    CurlWorker(engine::net::WebLimits limits, Deliver deliver);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // From any thread. The job is copied into storage kept from one request to the next.
    void Submit(const WebJob& job);

  private:
    void Run();
    // Loads libcurl and makes the multi handle; false (with failure_ set) when it cannot.
    bool SetUp();
    void FailWaiting();
    void Fail(std::uint64_t id, const std::string& why);
    void Wake();
    // false once the worker is stopping
    bool TakeJobs();
    void Start(const WebJob& job);
    void CollectFinished();
    void DropAll();

    engine::net::WebLimits limits_;
    Deliver deliver_;
    MultiHandle multi_;

    std::mutex mutex_;
    // The first inboxCount_ of inbox_ wait; the thread swaps the list with taking_, so both keep
    // their slots' storage and a steady stream of requests allocates nothing on the caller's side.
    std::vector<WebJob> inbox_;
    std::size_t inboxCount_ = 0;
    std::vector<WebJob> taking_;  // the worker thread's own
    bool stopping_ = false;
    bool ready_ = false;   // multi_ is made: wake-ups reach the thread's poll
    std::string failure_;  // set when libcurl could not be set up

    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;  // the worker thread's own
    std::thread thread_;                                      // last: starts with all else ready
};

}  // namespace platform::curl
