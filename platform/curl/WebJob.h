#pragma once
// A request as it crosses to the transfer thread, and its result on the way back.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/net/UrlOrigin.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace platform::curl {

struct WebJob {
    std::uint64_t id = 0;
    std::string url;
    engine::net::WebRequestKind kind = engine::net::WebRequestKind::Text;
    engine::net::UrlOrigin origin = engine::net::UrlOrigin::Document;
};

struct WebOutcome {
    WebOutcome(std::uint64_t id_ = 0, engine::net::WebResult result_ = {})
        : id(id_), result(std::move(result_)) {}

    std::uint64_t id = 0;
    engine::net::WebResult result;
    // A picture body waiting in result.text to be decoded off the transfer thread.
    bool decodePicture = false;
    std::string pictureName;  // its address
};

// `job` finished with `result`; a picture's body is left in it for decoding off the transfer
// thread, where a slow decode holds up no other transfer.
[[nodiscard]] inline WebOutcome Finished(const WebJob& job, engine::net::WebResult result) {
    WebOutcome out{job.id, std::move(result)};
    if (job.kind == engine::net::WebRequestKind::Picture && !out.result.Failed()) {
        out.decodePicture = true;
        out.pictureName = job.url;
    }
    return out;
}

}  // namespace platform::curl
