/*
 * Parks the game's requests in one list, waiting_, and completes one only when Answer brings a
 * recorded result for it. The origin argument plays no part in the match.
 */
#include "platform/replay/PlaybackWebRequests.h"

#include <algorithm>

namespace platform::replay {

using engine::net::WebRequest;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;

WebRequestHandle PlaybackWebRequests::GetText(const std::string& url, engine::net::UrlOrigin) {
    return waiting_.emplace_back(std::make_shared<WebRequest>(url, WebRequestKind::Text));
}

WebRequestHandle PlaybackWebRequests::GetPicture(const std::string& url, engine::net::UrlOrigin) {
    return waiting_.emplace_back(std::make_shared<WebRequest>(url, WebRequestKind::Picture));
}

bool PlaybackWebRequests::Answer(const WebAnswer& answer) {
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& r) {
        return r->Url() == answer.url && r->Kind() == answer.kind;
    });
    if (it == waiting_.end()) return false;
    (*it)->Complete(answer.result);
    // Erasing keeps the others in order of arrival, so the front-to-back search meets the oldest
    // match first.
    waiting_.erase(it);
    return true;
}

}  // namespace platform::replay
