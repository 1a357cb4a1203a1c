/*
 * Answers web requests from a table of prepared results keyed by address. Starting a request
 * records it and queues it, and Deliver completes the queued ones whose address has an entry. The
 * table is read at delivery, so an answer may be set, replaced or forgotten while its request is
 * in flight.
 */
#include "engine/net/ScriptedWebRequests.h"

namespace engine::net {

void ScriptedWebRequests::SetResult(const std::string& url, WebResult result) {
    results_[url] = std::move(result);
}

void ScriptedWebRequests::SetText(const std::string& url, std::string body, long status) {
    WebResult r;
    r.status = status;
    r.text = std::move(body);
    // networkError stays false, so a 404 keeps its body and Failed() reports it through the
    // status.
    if (status >= 400) r.error = "HTTP/1.1 " + std::to_string(status);
    SetResult(url, std::move(r));
}

void ScriptedWebRequests::SetFailure(const std::string& url, std::string error) {
    WebResult r;
    r.networkError = true;
    r.error = std::move(error);
    SetResult(url, std::move(r));
}

void ScriptedWebRequests::Forget(const std::string& url) {
    results_.erase(url);
}

int ScriptedWebRequests::Deliver() {
    // Completing a request may not start another one (completion only flips a flag), but copy the
    // list all the same so the loop never walks a vector that changes under it.
    std::vector<std::shared_ptr<WebRequest>> still;
    std::vector<std::shared_ptr<WebRequest>> now;
    for (auto& r : pending_) (results_.contains(r->Url()) ? now : still).push_back(r);
    pending_ = std::move(still);
    // The result is copied out of the table, so the same entry also answers later requests for
    // that address.
    for (auto& r : now) r->Complete(results_.at(r->Url()));
    return static_cast<int>(now.size());
}

WebRequestHandle ScriptedWebRequests::GetText(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Text, origin);
}

WebRequestHandle ScriptedWebRequests::GetPicture(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Picture, origin);
}

WebRequestHandle ScriptedWebRequests::Start(const std::string& url, WebRequestKind kind,
                                            UrlOrigin origin) {
    made_.push_back({url, kind, origin});
    auto request = std::make_shared<WebRequest>(url, kind);
    // The queue and the caller share one object, which is how a completion shows through the
    // caller's const handle.
    pending_.push_back(request);
    return request;
}

}  // namespace engine::net
