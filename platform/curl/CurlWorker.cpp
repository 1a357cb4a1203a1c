/*
 * Runs all transfers on one thread that loops over taking new jobs, driving libcurl, delivering
 * what has finished and sleeping until something happens. The inbox and the stop flag are shared
 * under the mutex, while the running transfers are touched by the worker thread alone. Other
 * threads reach the loop only by changing the shared part and then waking the poll. Once the stop
 * flag is seen, the loop ends and the remaining work is dropped.
 */
#include "platform/curl/CurlWorker.h"

#include <stdexcept>

#include "engine/Log.h"

namespace platform::curl {
namespace {

constexpr int kIdlePollMs = 1000;  // a wake-up or a socket event ends the wait sooner

// The static keeps the first result, so libcurl is started once per process and a failed start
// throws again for each later worker.
void InitCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("libcurl could not start: ") +
                                 curl_easy_strerror(code));
}

}  // namespace

CurlWorker::CurlWorker(engine::net::WebLimits limits, Deliver deliver)
    : limits_(limits), deliver_(std::move(deliver)) {
    InitCurlOnce();
    multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("libcurl could not make a transfer group");
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without the wake-up the join could wait for the rest of an idle poll, up to 1000 ms.
    curl_multi_wakeup(multi_.get());
    thread_.join();
}

void CurlWorker::Submit(WebJob job) {
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_.get());
}

void CurlWorker::Run() {
    while (TakeJobs()) {
        int active = 0;
        curl_multi_perform(multi_.get(), &active);
        CollectFinished();
        curl_multi_poll(multi_.get(), nullptr, 0, kIdlePollMs, nullptr);
    }
    DropAll();
}

bool CurlWorker::TakeJobs() {
    std::vector<WebJob> jobs;
    {
        std::lock_guard lock(mutex_);
        // Leaves the inbox as it is, so that DropAll can count the jobs in it.
        if (stopping_) return false;
        jobs.swap(inbox_);
    }
    // Outside the lock, since a failed start calls deliver_ and Submit should not wait for handles
    // being set up.
    for (auto& job : jobs) Start(std::move(job));
    return true;
}

void CurlWorker::Start(WebJob job) {
    // Copied first because the job is moved into the transfer, and the failure outcome still needs
    // its id.
    const std::uint64_t id = job.id;
    try {
        auto transfer = std::make_unique<CurlTransfer>(std::move(job), limits_);
        CURL* easy = transfer->Handle();
        if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK)
            throw std::runtime_error("libcurl could not start the transfer");
        running_.emplace(easy, std::move(transfer));
    } catch (const std::exception& e) {
        WebOutcome out{id, {}};
        out.result.networkError = true;
        out.result.error = e.what();
        deliver_(std::move(out));
    }
}

void CurlWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and code are copied out because removing the handle from the group invalidates
        // the message.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        auto it = running_.find(easy);
        if (it == running_.end()) continue;
        curl_multi_remove_handle(multi_.get(), easy);
        deliver_(it->second->Finish(code));
        running_.erase(it);
    }
}

void CurlWorker::DropAll() {
    // Jobs still waiting in the inbox were asked for as much as the running ones: both end here.
    std::size_t waiting = 0;
    {
        std::lock_guard lock(mutex_);
        waiting = inbox_.size();
        inbox_.clear();
    }
    const std::size_t ended = running_.size() + waiting;
    if (ended > 0)
        engine::Log::Info("Web requests still running at shutdown were ended: " +
                          std::to_string(ended));
    // A handle must leave the group before clear() destroys its transfer and cleans the handle up.
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_.get(), easy);
    running_.clear();
}

}  // namespace platform::curl
