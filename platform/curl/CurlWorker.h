#pragma once
// The transfer thread: one libcurl multi handle that runs every transfer at once. Jobs come in
// through a locked queue (and a wake-up of the multi poll); each finished transfer is handed to
// `deliver` on this thread. Destroying the worker wakes it, ends the transfers still running
// without delivering them, and joins the thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

    // Throws std::runtime_error when libcurl cannot be set up.
    CurlWorker(engine::net::WebLimits limits, Deliver deliver);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // From any thread.
    void Submit(WebJob job);

  private:
    void Run();
    // false once the worker is stopping
    bool TakeJobs();
    void Start(WebJob job);
    void CollectFinished();
    void DropAll();

    engine::net::WebLimits limits_;
    Deliver deliver_;
    MultiHandle multi_;

    std::mutex mutex_;
    std::vector<WebJob> inbox_;
    bool stopping_ = false;

    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;  // the worker thread's own
    std::thread thread_;                                      // last: starts with all else ready
};

}  // namespace platform::curl
