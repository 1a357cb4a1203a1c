#pragma once
// What a finished web request reports.
//
// `networkError` is set whenever the request produced no usable body: the address was refused or
// malformed, the connection failed or timed out, a redirect cap or the body-size cap was hit, or a
// picture download's body was not a picture (or too large a one). The status is then whatever the
// server had answered before that (0 when none). A response with a status of 400 or above is not a
// network error: its status and body are kept, and `Failed()` covers both cases.
//
// Local files (file: URLs) have no status: a file that was read reports 0 and no error.
#include <memory>
#include <string>

#include "engine/Picture.h"

namespace engine::net {

struct WebResult {
    bool networkError = false;
    long status = 0;    // the last HTTP response status, 0 for none or for a local file
    std::string error;  // readable text, empty when the request succeeded
    std::string text;   // the body as received (text requests and failed picture requests)
    std::shared_ptr<const engine::Picture> picture;  // picture requests that decoded, else null

    // A network error or an error status (400 or above).
    [[nodiscard]] bool Failed() const { return networkError || status >= 400; }
};

}  // namespace engine::net
