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

}  // namespace platform::curl
