/*
 * Carries requests from an in-flight list to completion through one shared mailbox. Begin lists a
 * request under a fresh id and posts a delivery event if none is pending; Put adds a result under
 * the mutex; Deliver takes the results out, matches them to requests by id, completes them and
 * posts itself again while requests remain. The mutex guards the finished list alone, so Begin,
 * InFlight and Deliver belong on the main thread.
 */
#include "platform/net/RequestDeliveries.h"

#include <algorithm>

namespace platform::net {

using engine::net::WebRequest;
using engine::net::WebRequestKind;
using engine::net::WebResult;

namespace {

// Room made up front, for the few requests a game has in flight at once.
constexpr std::size_t kListsAhead = 8;
// Completed requests kept aside, and the largest result one may hold: more would keep a body's
// memory alive that the game meant to give back.
constexpr std::size_t kSpares = 4;
constexpr std::size_t kSpareResultBytes = 4096;

bool WorthKeeping(const WebRequest& request) {
    const WebResult& r = request.Result();
    // Capacity counts, not length, since that is the memory a spare would hold on to: 3000 + 1000
    // bytes is kept, 4000 + 200 is not.
    return request.Kind() == WebRequestKind::Text && !r.picture &&
           r.text.capacity() + r.error.capacity() <= kSpareResultBytes;
}

}  // namespace

RequestDeliveries::RequestDeliveries(engine::Engine& engine, BeforeDelivery beforeDelivery)
    : engine_(engine), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->beforeDelivery = std::move(beforeDelivery);
    mailbox_->finished.reserve(kListsAhead);
    mailbox_->delivering.reserve(kListsAhead);
    mailbox_->inFlight.reserve(kListsAhead);
    mailbox_->spare.reserve(kSpares);
}

std::shared_ptr<WebRequest> RequestDeliveries::TakeSpare(Mailbox& mailbox, const std::string& url,
                                                         WebRequestKind kind) {
    // Held by nobody else: no other thread can reach it either, so it is ours to change.
    const auto free =
        std::find_if(mailbox.spare.begin(), mailbox.spare.end(),
                     [](const std::shared_ptr<WebRequest>& r) { return r.use_count() == 1; });
    if (free == mailbox.spare.end()) return nullptr;
    std::shared_ptr<WebRequest> request = std::move(*free);
    // Erasing shifts the later entries down, so the list stays oldest first, as KeepSpare's
    // eviction expects.
    mailbox.spare.erase(free);
    request->Renew(url, kind);
    return request;
}

void RequestDeliveries::KeepSpare(Mailbox& mailbox, std::shared_ptr<WebRequest> request) {
    if (!WorthKeeping(*request)) return;
    if (mailbox.spare.size() == kSpares) mailbox.spare.erase(mailbox.spare.begin());
    // The game may still hold this request; TakeSpare passes over it until the list's reference is
    // the last one.
    mailbox.spare.push_back(std::move(request));
}

std::pair<std::uint64_t, engine::net::WebRequestHandle> RequestDeliveries::Begin(
    const std::string& url, engine::net::WebRequestKind kind) {
    std::shared_ptr<WebRequest> request = TakeSpare(*mailbox_, url, kind);
    if (!request) request = std::make_shared<WebRequest>(url, kind);
    const std::uint64_t id = mailbox_->nextId++;
    // The list shares ownership, so the request can still be completed if the caller drops its
    // handle.
    mailbox_->inFlight.emplace_back(id, request);
    if (!mailbox_->deliveryPosted) {
        mailbox_->deliveryPosted = true;
        Schedule(engine_, mailbox_);
    }
    return {id, std::move(request)};
}

void RequestDeliveries::Put(Mailbox& mailbox, std::uint64_t id, WebResult result) {
    std::lock_guard lock(mailbox.mutex);
    mailbox.finished.emplace_back(id, std::move(result));
}

void RequestDeliveries::Finish(std::uint64_t id, WebResult result) const {
    Put(*mailbox_, id, std::move(result));
}

RequestDeliveries::Finisher RequestDeliveries::Finishing() const {
    return [weak = std::weak_ptr<Mailbox>(mailbox_)](std::uint64_t id, WebResult result) {
        if (const auto mailbox = weak.lock()) Put(*mailbox, id, std::move(result));
    };
}

int RequestDeliveries::InFlight() const {
    return static_cast<int>(mailbox_->inFlight.size());
}

void RequestDeliveries::Schedule(engine::Engine& engine, const std::weak_ptr<Mailbox>& weak) {
    // The event holds the mailbox weakly, so a pending one does not keep it alive.
    engine.Post([&engine, weak] { Deliver(engine, weak); });
}

void RequestDeliveries::Deliver(engine::Engine& engine, const std::weak_ptr<Mailbox>& weak) {
    const auto mailbox = weak.lock();
    if (!mailbox) return;  // the service is gone
    // Runs before the lock is taken: the callback may finish requests, and Put locks this same
    // non-recursive mutex.
    if (mailbox->beforeDelivery) mailbox->beforeDelivery();
    {
        std::lock_guard lock(mailbox->mutex);
        // The swap keeps the lock short and hands the emptied list's storage back to the
        // finishers.
        mailbox->delivering.swap(mailbox->finished);
    }
    auto& inFlight = mailbox->inFlight;
    for (auto& [id, result] : mailbox->delivering) {
        const auto it = std::find_if(inFlight.begin(), inFlight.end(),
                                     [id = id](const auto& entry) { return entry.first == id; });
        // An id no longer listed, such as one finished twice, is dropped here.
        if (it == inFlight.end()) continue;
        std::shared_ptr<WebRequest> request = std::move(it->second);
        // Unlisted before completion, so the iterator is not used after Complete.
        inFlight.erase(it);
        request->Complete(std::move(result));
        KeepSpare(*mailbox, std::move(request));
    }
    mailbox->delivering.clear();
    // The flag stays true during the loop, so a Begin made meanwhile posts no second event; this
    // line accounts for its request.
    mailbox->deliveryPosted = !mailbox->inFlight.empty();
    if (mailbox->deliveryPosted) Schedule(engine, weak);
}

}  // namespace platform::net
