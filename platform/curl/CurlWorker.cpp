/*
 * Runs a loop on one thread that takes jobs and lookup answers from the shared state, starts
 * transfers, drives them and delivers what has ended. A job is answered from a local file, waits
 * in lookups_ for its host name, or goes straight to Start, which sets up libcurl on first need.
 * The loop sleeps on the condition variable until the multi handle exists and in libcurl's poll
 * afterwards, which is why Wake has two branches. Only the shared state is locked; the running
 * transfers and pending lookups belong to the thread alone.
 */
#include "platform/curl/CurlWorker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "platform/curl/HostLookup.h"
#include "platform/curl/LocalFileRead.h"

namespace platform::curl {
namespace {

constexpr int kIdlePollMs = 1000;  // a wake-up or a socket event ends the wait sooner
// Jobs waiting at once, and the length of their addresses, that fit the room made up front.
constexpr std::size_t kJobsAhead = 4;
constexpr std::size_t kAddressAhead = 256;

// Used for both the inbox and the thread's own list, since the two change places at each swap.
std::vector<WebJob> JobSlots() {
    std::vector<WebJob> slots(kJobsAhead);
    for (WebJob& slot : slots) slot.url.reserve(kAddressAhead);
    return slots;
}

// The limits of a request that has already spent the time since `started` on its lookup, so
// that it ends within its bounds however the time was divided.
engine::net::WebLimits LimitsLeft(engine::net::WebLimits limits,
                                  CurlWorker::Clock::time_point started) {
    const auto spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(CurlWorker::Clock::now() - started)
            .count();
    // With 250 ms spent, a limit of 10000 becomes 9750. The floor is 1 because libcurl takes 0 as
    // its default connect timeout, and as no limit at all for the total.
    limits.connectTimeoutMs = std::max(1L, limits.connectTimeoutMs - static_cast<long>(spent));
    limits.totalTimeoutMs = std::max(1L, limits.totalTimeoutMs - static_cast<long>(spent));
    return limits;
}

}  // namespace

void CurlWorker::Shared::Wake() {
    if (multi)
        Curl().multiWakeup(multi);
    else
        wake.notify_one();
}

CurlWorker::CurlWorker(engine::net::WebLimits limits, Deliver deliver)
    : limits_(limits), deliver_(std::move(deliver)), proxied_(ProxyInEnvironment()) {
    // No lock is needed yet: the thread that shares this starts on the next line.
    shared_->inbox = JobSlots();
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->Wake();
    }
    thread_.join();
}

void CurlWorker::Submit(const WebJob& job) {
    std::lock_guard lock(shared_->mutex);
    std::vector<WebJob>& inbox = shared_->inbox;
    // Slots from inboxCount on hold old jobs kept for their storage, so the list grows only when
    // every slot is waiting.
    if (shared_->inboxCount == inbox.size()) inbox.emplace_back();
    WebJob& slot = inbox[shared_->inboxCount++];
    slot.id = job.id;
    slot.url.assign(job.url);
    slot.kind = job.kind;
    slot.origin = job.origin;
    shared_->Wake();
}

void CurlWorker::Run() {
    std::vector<WebJob> jobs = JobSlots();
    std::size_t count = 0;
    std::vector<std::pair<std::uint64_t, bool>> answers;
    while (TakeWork(jobs, count, answers)) {
        // Each taken as a copy: the slot keeps its storage for a later job.
        for (std::size_t i = 0; i < count; ++i) Take(jobs[i]);
        for (const auto& [id, found] : answers) Settle(id, found);
        answers.clear();
        HandOverSlowLookups();
        // Without libcurl there is nothing to drive, and the next TakeWork does the waiting.
        if (!multi_) continue;
        const CurlApi& api = Curl();
        int active = 0;
        api.multiPerform(multi_.get(), &active);
        CollectFinished();
        int pollMs = kIdlePollMs;
        if (const auto next = NextHandOver()) {
            // Rounded up so the poll does not end just short of the deadline and spin: 0.4 ms left
            // becomes 1 ms. A deadline already past gives 0.
            const auto until = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
            pollMs = std::clamp(static_cast<int>(until.count()), 0, kIdlePollMs);
        }
        api.multiPoll(multi_.get(), nullptr, 0, pollMs, nullptr);
    }
    DropAll();
    std::lock_guard lock(shared_->mutex);
    shared_->multi = nullptr;  // lookups answering from now on find no handle to wake
}

bool CurlWorker::TakeWork(std::vector<WebJob>& jobs, std::size_t& count,
                          std::vector<std::pair<std::uint64_t, bool>>& answers) {
    std::unique_lock lock(shared_->mutex);
    if (!multi_) {
        // Without libcurl the thread sleeps here; with it, in the multi poll.
        const auto ready = [&] {
            return shared_->stopping || shared_->inboxCount > 0 || !shared_->answers.empty();
        };
        // A deadline can end this wait with no job and no answer; the round still runs, so that
        // HandOverSlowLookups sees the overdue lookup.
        if (const auto next = NextHandOver())
            shared_->wake.wait_until(lock, *next, ready);
        else
            shared_->wake.wait(lock, ready);
    }
    // Checked before the swap, so jobs still waiting stay in the inbox for DropAll to count.
    if (shared_->stopping) return false;
    jobs.swap(shared_->inbox);
    count = std::exchange(shared_->inboxCount, 0);
    // Run has emptied its list by now; otherwise answers already settled would go back into the
    // shared one.
    answers.swap(shared_->answers);
    return true;
}

void CurlWorker::Take(WebJob job) {
    if (std::optional<engine::net::WebResult> read = ReadPlainFile(job.url, limits_)) {
        deliver_(Finished(job, std::move(*read)));
        return;
    }
    // Looking the name up first only serves to put off loading libcurl, so it is skipped once
    // libcurl is set up.
    const std::string host = multi_ || proxied_ ? std::string() : HostToLookUp(job.url);
    if (host.empty()) {
        Start(std::move(job), limits_);
        return;
    }
    const std::uint64_t id = job.id;
    try {
        // Captures the shared state and the id, not the worker, because the lookup's detached
        // thread may answer after the worker is gone.
        LookUpHost(host, [shared = shared_, id](bool found) {
            std::lock_guard lock(shared->mutex);
            if (shared->stopping) return;
            shared->answers.emplace_back(id, found);
            shared->Wake();
        });
    } catch (const std::exception&) {
        Start(std::move(job), limits_);  // no thread for a lookup: libcurl looks the name up
        return;
    }
    // Adding the entry after the lookup has started is in time even for an instant answer: answers
    // are settled by this same thread, in a later round.
    lookups_.emplace(id, Lookup{std::move(job), host, Clock::now()});
}

void CurlWorker::Settle(std::uint64_t id, bool found) {
    const auto it = lookups_.find(id);
    if (it == lookups_.end()) return;  // handed to libcurl meanwhile
    Lookup lookup = std::move(it->second);
    lookups_.erase(it);
    if (found) {
        Start(std::move(lookup.job), LimitsLeft(limits_, lookup.started));
        return;
    }
    engine::net::WebResult r;
    r.networkError = true;
    r.error = UnresolvedHostText(lookup.host) + " (" + lookup.job.url + ")";
    deliver_({id, std::move(r)});
}

void CurlWorker::HandOverSlowLookups() {
    const Clock::time_point now = Clock::now();
    for (auto it = lookups_.begin(); it != lookups_.end();) {
        // At exactly 250 ms the request is handed over, the same moment NextHandOver gives as the
        // deadline, so waking on time is enough.
        if (now - it->second.started < kLookupGrace) {
            ++it;
            continue;
        }
        const engine::net::WebLimits limits = LimitsLeft(limits_, it->second.started);
        WebJob job = std::move(it->second.job);
        it = lookups_.erase(it);
        Start(std::move(job), limits);
    }
}

std::optional<CurlWorker::Clock::time_point> CurlWorker::NextHandOver() const {
    std::optional<Clock::time_point> next;
    for (const auto& [id, lookup] : lookups_)
        if (!next || lookup.started + kLookupGrace < *next) next = lookup.started + kLookupGrace;
    return next;
}

bool CurlWorker::SetUp() {
    if (multi_) return true;
    // A failure is final for this worker: later requests get the same text without another attempt
    // at loading.
    if (!failure_.empty()) return false;
    try {
        const CurlApi& api = Curl();
        MultiHandle multi(api.multiInit());
        if (!multi) throw std::runtime_error("libcurl could not make a transfer group");
        multi_ = std::move(multi);
        std::lock_guard lock(shared_->mutex);
        shared_->multi = multi_.get();
        return true;
    } catch (const std::exception& e) {
        failure_ = e.what();
        return false;
    }
}

void CurlWorker::Fail(std::uint64_t id, const std::string& why) {
    engine::Log::Error("Web requests are unavailable: " + why);
    WebOutcome out{id, {}};
    out.result.networkError = true;
    out.result.error = why;
    deliver_(std::move(out));
}

void CurlWorker::Start(WebJob job, engine::net::WebLimits limits) {
    // Copied first, because the job is moved away before a failure may need its id.
    const std::uint64_t id = job.id;
    if (!SetUp()) {
        Fail(id, failure_);
        return;
    }
    try {
        auto transfer = std::make_unique<CurlTransfer>(std::move(job), limits);
        CURL* easy = transfer->Handle();
        if (Curl().multiAddHandle(multi_.get(), easy) != CURLM_OK)
            throw std::runtime_error("libcurl could not start the transfer");
        // Keyed by the easy handle, which is how libcurl names a finished transfer. The transfer
        // lives on the heap, so the address libcurl holds stays valid.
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
        // Handle and code are copied out first: removing the handle from the group invalidates the
        // message. The removal in turn comes before the erase, which frees the handle.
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
    // Jobs still waiting in the inbox or for their lookup were asked for as much as the running
    // ones: all of them end here.
    std::size_t waiting = 0;
    {
        std::lock_guard lock(shared_->mutex);
        waiting = std::exchange(shared_->inboxCount, 0);
        shared_->answers.clear();
    }
    const std::size_t ended = running_.size() + waiting + lookups_.size();
    if (ended > 0)
        engine::Log::Info("Web requests still running at shutdown were ended: " +
                          std::to_string(ended));
    // Each handle leaves the group before clearing the map frees it.
    for (auto& [easy, transfer] : running_) Curl().multiRemoveHandle(multi_.get(), easy);
    running_.clear();
    lookups_.clear();
}

}  // namespace platform::curl
