#include "platform/curl/CurlWorker.h"

#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace platform::curl {
namespace {

constexpr int kIdlePollMs = 1000;  // a wake-up or a socket event ends the wait sooner
// Jobs waiting at once, and the length of their addresses, that fit the room made up front.
constexpr std::size_t kJobsAhead = 4;
constexpr std::size_t kAddressAhead = 256;

}  // namespace

CurlWorker::CurlWorker(engine::net::WebLimits limits, Deliver deliver)
    : limits_(limits), deliver_(std::move(deliver)) {
    for (auto* list : {&inbox_, &taking_}) {
        list->resize(kJobsAhead);
        for (WebJob& slot : *list) slot.url.reserve(kAddressAhead);
    }
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
}

void CurlWorker::Submit(const WebJob& job) {
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        failure = failure_;
        if (failure.empty()) {
            if (inboxCount_ == inbox_.size()) inbox_.emplace_back();
            WebJob& slot = inbox_[inboxCount_++];
            slot.id = job.id;
            slot.url.assign(job.url);
            slot.kind = job.kind;
            slot.origin = job.origin;
        }
    }
    if (failure.empty()) {
        Wake();
        return;
    }
    Fail(job.id, failure);
}

void CurlWorker::Fail(std::uint64_t id, const std::string& why) {
    engine::Log::Error("Web requests are unavailable: " + why);
    WebOutcome out{id, {}};
    out.result.networkError = true;
    out.result.error = why;
    deliver_(std::move(out));
}

void CurlWorker::Wake() {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (ready_) multi = multi_.get();
    }
    if (multi) Curl().multiWakeup(multi);
}

bool CurlWorker::SetUp() {
    try {
        const CurlApi& api = Curl();
        MultiHandle multi(api.multiInit());
        if (!multi) throw std::runtime_error("libcurl could not make a transfer group");
        std::lock_guard lock(mutex_);
        multi_ = std::move(multi);
        ready_ = true;
        return true;
    } catch (const std::exception& e) {
        std::lock_guard lock(mutex_);
        failure_ = e.what();
        return false;
    }
}

// The jobs that came before the set-up failed fail with it.
void CurlWorker::FailWaiting() {
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        taking_.swap(inbox_);
        count = std::exchange(inboxCount_, 0);
    }
    for (std::size_t i = 0; i < count; ++i) Fail(taking_[i].id, failure_);
}

void CurlWorker::Run() {
    if (!SetUp()) {
        FailWaiting();
        return;
    }
    const CurlApi& api = Curl();
    while (TakeJobs()) {
        int active = 0;
        api.multiPerform(multi_.get(), &active);
        CollectFinished();
        api.multiPoll(multi_.get(), nullptr, 0, kIdlePollMs, nullptr);
    }
    DropAll();
}

bool CurlWorker::TakeJobs() {
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        taking_.swap(inbox_);
        count = std::exchange(inboxCount_, 0);
    }
    for (std::size_t i = 0; i < count; ++i) Start(taking_[i]);
    return true;
}

// The transfer gets a copy: the slot keeps its storage for the next job.
void CurlWorker::Start(const WebJob& job) {
    const std::uint64_t id = job.id;
    try {
        auto transfer = std::make_unique<CurlTransfer>(job, limits_);
        CURL* easy = transfer->Handle();
        if (Curl().multiAddHandle(multi_.get(), easy) != CURLM_OK)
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
    while (CURLMsg* msg = Curl().multiInfoRead(multi_.get(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        auto it = running_.find(easy);
        if (it == running_.end()) continue;
        Curl().multiRemoveHandle(multi_.get(), easy);
        deliver_(it->second->Finish(code));
        running_.erase(it);
    }
}

void CurlWorker::DropAll() {
    // Jobs still waiting in the inbox were asked for as much as the running ones: both end here.
    std::size_t waiting = 0;
    {
        std::lock_guard lock(mutex_);
        waiting = std::exchange(inboxCount_, 0);
    }
    const std::size_t ended = running_.size() + waiting;
    if (ended > 0)
        engine::Log::Info("Web requests still running at shutdown were ended: " +
                          std::to_string(ended));
    for (auto& [easy, transfer] : running_) Curl().multiRemoveHandle(multi_.get(), easy);
    running_.clear();
}

}  // namespace platform::curl
