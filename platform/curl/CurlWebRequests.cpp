/*
 * Gives every request an id and a handle first, then either completes it with a refusal or passes
 * it to the transfer thread as a job. Whatever route a result takes, straight from the worker or
 * through picture decoding, it is matched to its request by that id.
 */
#include "platform/curl/CurlWebRequests.h"

#include "engine/Log.h"
#include "platform/net/UrlPolicy.h"

namespace platform::curl {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;

CurlWebRequests::CurlWebRequests(engine::Engine& engine, engine::net::WebLimits limits,
                                 PictureDecoder decoder)
    : limits_(limits), deliveries_(engine, [this] { decodes_->ExpireOverdue(); }) {
    // Made here rather than in the initialiser list because its sink needs deliveries_ to exist.
    // The expiry callback given to deliveries_ reads decodes_ only when it is called.
    decodes_ =
        std::make_shared<PictureDecodes>(std::move(decoder), limits.maxPictureSide,
                                         std::chrono::milliseconds(limits.pictureDecodeTimeoutMs),
                                         [finish = deliveries_.Finishing()](WebOutcome outcome) {
                                             finish(outcome.id, std::move(outcome.result));
                                         });
}

WebRequestHandle CurlWebRequests::GetText(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Text, origin);
}

WebRequestHandle CurlWebRequests::GetPicture(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Picture, origin);
}

int CurlWebRequests::InFlight() const {
    return deliveries_.InFlight();
}

WebRequestHandle CurlWebRequests::Start(const std::string& url, WebRequestKind kind,
                                        UrlOrigin origin) {
    auto [id, request] = deliveries_.Begin(url, kind);
    if (auto refusal = net::RefusalOf(url, origin)) {
        // Refused at once, but completed on the frame loop like every other request.
        engine::net::WebResult r;
        r.networkError = true;
        r.error = std::move(*refusal);
        deliveries_.Finish(id, std::move(r));
    } else {
        // One member is refilled for each request, so Start must not run on two threads at once;
        // the worker copies the job before Submit returns.
        job_.id = id;
        job_.url.assign(url);
        job_.kind = kind;
        job_.origin = origin;
        Submit();
    }
    return request;
}

void CurlWebRequests::Submit() {
    if (!worker_) {
        // The thread loads libcurl itself, when a request needs it: no frame waits for it.
        worker_ = std::make_unique<CurlWorker>(
            limits_, [decodes = decodes_, finish = deliveries_.Finishing()](WebOutcome outcome) {
                // Runs on the transfer thread and holds no pointer to the service. A picture is
                // completed later by the decoder's sink, so finishing it here too would complete
                // it twice.
                if (outcome.decodePicture) {
                    decodes->Start(std::move(outcome));
                    return;
                }
                finish(outcome.id, std::move(outcome.result));
            });
    }
    worker_->Submit(job_);
}

}  // namespace platform::curl
