/*
 * Wraps another web service: Start pairs each request made below with one of its own, and the game
 * holds only the latter. Results cross over in Deliver alone, which is what lets the recorder see
 * each answer in the order the game gets it.
 */
#include "platform/replay/RecordingWebRequests.h"

namespace platform::replay {

using engine::net::WebRequest;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;

RecordingWebRequests::RecordingWebRequests(std::unique_ptr<engine::net::WebRequests> inner,
                                           SessionRecorder& recorder)
    : inner_(std::move(inner)), recorder_(recorder) {}

WebRequestHandle RecordingWebRequests::Start(WebRequestHandle below, WebRequestKind kind) {
    auto game = std::make_shared<WebRequest>(below->Url(), kind);
    waiting_.push_back({std::move(below), game});
    return game;
}

WebRequestHandle RecordingWebRequests::GetText(const std::string& url,
                                               engine::net::UrlOrigin origin) {
    return Start(inner_->GetText(url, origin), WebRequestKind::Text);
}

WebRequestHandle RecordingWebRequests::GetPicture(const std::string& url,
                                                  engine::net::UrlOrigin origin) {
    return Start(inner_->GetPicture(url, origin), WebRequestKind::Picture);
}

void RecordingWebRequests::Deliver() {
    for (std::size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        if (!w.below->IsDone()) {
            ++i;
            continue;
        }
        // w refers into waiting_, so both uses of it must come before the erase.
        recorder_.WebAnswered(w.game->Url(), w.game->Kind(), w.below->Result());
        w.game->Complete(w.below->Result());
        // i stays put because the next entry slides into its slot: two finished requests are both
        // handled at i = 0.
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace platform::replay
