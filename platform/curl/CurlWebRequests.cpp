#include "platform/curl/CurlWebRequests.h"

#include "engine/Log.h"
#include "platform/curl/UrlPolicy.h"

namespace platform::curl {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;

namespace {

void Finish(std::mutex& mutex, std::vector<WebOutcome>& finished, WebOutcome outcome) {
    std::lock_guard lock(mutex);
    finished.push_back(std::move(outcome));
}

}  // namespace

std::shared_ptr<CurlWebRequests::State> CurlWebRequests::MakeState(
    const engine::net::WebLimits& limits, PictureDecoder decoder) {
    auto state = std::make_shared<State>();
    state->decodes =
        std::make_unique<PictureDecodes>(std::move(decoder), limits.maxPictureSide,
                                         std::chrono::milliseconds(limits.pictureDecodeTimeoutMs),
                                         [weak = std::weak_ptr<State>(state)](WebOutcome outcome) {
                                             if (const auto s = weak.lock())
                                                 Finish(s->mutex, s->finished, std::move(outcome));
                                         });
    return state;
}

CurlWebRequests::CurlWebRequests(engine::Engine& engine, engine::net::WebLimits limits,
                                 PictureDecoder decoder)
    : engine_(engine), limits_(limits), state_(MakeState(limits, std::move(decoder))) {}

WebRequestHandle CurlWebRequests::GetText(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Text, origin);
}

WebRequestHandle CurlWebRequests::GetPicture(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Picture, origin);
}

int CurlWebRequests::InFlight() const {
    return static_cast<int>(state_->inFlight.size());
}

WebRequestHandle CurlWebRequests::Start(const std::string& url, WebRequestKind kind,
                                        UrlOrigin origin) {
    auto request = std::make_shared<engine::net::WebRequest>(url, kind);
    const std::uint64_t id = nextId_++;
    state_->inFlight.emplace(id, request);
    PostDelivery();
    if (auto refusal = RefusalOf(url, origin)) {
        // Refused at once, but completed on the frame loop like every other request.
        WebOutcome out{id, {}};
        out.result.networkError = true;
        out.result.error = std::move(*refusal);
        std::lock_guard lock(state_->mutex);
        state_->finished.push_back(std::move(out));
    } else {
        Submit({id, url, kind, origin});
    }
    return request;
}

void CurlWebRequests::Submit(WebJob job) {
    if (!worker_) {
        // The thread loads libcurl itself: this frame does not wait for it.
        worker_ = std::make_unique<CurlWorker>(limits_, [state = state_](WebOutcome outcome) {
            if (outcome.decodePicture) {
                state->decodes->Start(std::move(outcome));
                return;
            }
            Finish(state->mutex, state->finished, std::move(outcome));
        });
    }
    worker_->Submit(std::move(job));
}

void CurlWebRequests::PostDelivery() {
    if (state_->deliveryPosted) return;
    state_->deliveryPosted = true;
    Schedule(engine_, state_);
}

void CurlWebRequests::Schedule(engine::Engine& engine, const std::weak_ptr<State>& weak) {
    engine.Post([&engine, weak] { Deliver(engine, weak); });
}

void CurlWebRequests::Deliver(engine::Engine& engine, const std::weak_ptr<State>& weak) {
    const auto state = weak.lock();
    if (!state) return;  // the service is gone
    state->decodes->ExpireOverdue();
    std::vector<WebOutcome> finished;
    {
        std::lock_guard lock(state->mutex);
        finished.swap(state->finished);
    }
    for (auto& outcome : finished) {
        auto it = state->inFlight.find(outcome.id);
        if (it == state->inFlight.end()) continue;
        const auto request = std::move(it->second);
        state->inFlight.erase(it);
        request->Complete(std::move(outcome.result));
    }
    state->deliveryPosted = !state->inFlight.empty();
    if (state->deliveryPosted) Schedule(engine, weak);
}

}  // namespace platform::curl
