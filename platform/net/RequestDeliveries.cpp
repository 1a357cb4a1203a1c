#include "platform/net/RequestDeliveries.h"

namespace platform::net {

using engine::net::WebResult;

RequestDeliveries::RequestDeliveries(engine::Engine& engine, BeforeDelivery beforeDelivery)
    : engine_(engine), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->beforeDelivery = std::move(beforeDelivery);
}

std::pair<std::uint64_t, engine::net::WebRequestHandle> RequestDeliveries::Begin(
    const std::string& url, engine::net::WebRequestKind kind) {
    auto request = std::make_shared<engine::net::WebRequest>(url, kind);
    const std::uint64_t id = mailbox_->nextId++;
    mailbox_->inFlight.emplace(id, request);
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
    engine.Post([&engine, weak] { Deliver(engine, weak); });
}

void RequestDeliveries::Deliver(engine::Engine& engine, const std::weak_ptr<Mailbox>& weak) {
    const auto mailbox = weak.lock();
    if (!mailbox) return;  // the service is gone
    if (mailbox->beforeDelivery) mailbox->beforeDelivery();
    std::vector<std::pair<std::uint64_t, WebResult>> finished;
    {
        std::lock_guard lock(mailbox->mutex);
        finished.swap(mailbox->finished);
    }
    for (auto& [id, result] : finished) {
        auto it = mailbox->inFlight.find(id);
        if (it == mailbox->inFlight.end()) continue;
        const auto request = std::move(it->second);
        mailbox->inFlight.erase(it);
        request->Complete(std::move(result));
    }
    mailbox->deliveryPosted = !mailbox->inFlight.empty();
    if (mailbox->deliveryPosted) Schedule(engine, weak);
}

}  // namespace platform::net
