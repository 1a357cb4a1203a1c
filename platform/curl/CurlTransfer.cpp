/*
 * Carries one GET from a WebJob to a WebOutcome. The constructor sets every option and gives
 * libcurl this object's own address, which is why the object cannot be copied and must stay put
 * while its handle is in use. As bytes arrive, the two static callbacks fill the status line and
 * body through that address; Finish then moves the body out, so it is good for one call.
 */
#include "platform/curl/CurlTransfer.h"

#include <stdexcept>

#include "platform/net/BodyCap.h"
#include "platform/net/UrlPolicy.h"

namespace platform::curl {

CurlTransfer::CurlTransfer(WebJob job, const engine::net::WebLimits& limits)
    : job_(std::move(job)), limits_(limits), easy_(Curl().easyInit()) {
    if (!easy_) throw std::runtime_error("libcurl could not make a transfer handle");
    CURL* h = easy_.get();
    const auto setopt = Curl().easySetopt;
    const char* protocols = net::ProtocolsFor(job_.origin);
    // The entry point is variadic and converts nothing, so each value must already have the type
    // libcurl reads: 1L rather than 1, and curl_off_t for the size.
    setopt(h, CURLOPT_URL, job_.url.c_str());
    setopt(h, CURLOPT_HTTPGET, 1L);
    setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A transfer ended while its host name is still being looked up (at shutdown, or by its own
    // timeout) leaves the lookup thread to finish alone: otherwise ending it waits for the name
    // server, up to its five-second timeout, and the process cannot exit before it answers.
    setopt(h, CURLOPT_QUICK_EXIT, 1L);
    setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_);
    setopt(h, CURLOPT_PRIVATE, this);
    setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(h, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    setopt(h, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    setopt(h, CURLOPT_WRITEDATA, this);
    setopt(h, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    setopt(h, CURLOPT_HEADERDATA, this);
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::string_view line(data, size * count);
    // Each response in a redirect chain starts with such a line and overwrites the one before, so
    // the last remains.
    if (line.starts_with("HTTP/")) {
        const auto end = line.find_last_not_of("\r\n ");
        t.statusLine_.assign(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    return size * count;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;  // libcurl passes size 1: no overflow
    // Asked before appending, so a refused chunk is never stored.
    if (!net::FitsBodyCap(t.body_.size(), bytes, t.limits_)) {
        t.overflowed_ = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    t.body_.append(data, bytes);
    return bytes;
}

std::string CurlTransfer::ErrorText(CURLcode code) const {
    // An overflow in OnBody reaches here as a plain write error, so the flag is what tells it from
    // other write failures.
    const bool tooLarge = overflowed_ || code == CURLE_FILESIZE_EXCEEDED;
    if (tooLarge) return net::TooLargeText(job_.url, limits_);
    const std::string detail = errorBuffer_[0] ? errorBuffer_ : Curl().easyStrerror(code);
    return detail + " (" + job_.url + ")";
}

WebOutcome CurlTransfer::Finish(CURLcode code) {
    engine::net::WebResult r;
    long status = 0;
    // Stays 0 when no response code was received.
    Curl().easyGetinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (code != CURLE_OK) {
        r.networkError = true;
        r.error = ErrorText(code);
        return {job_.id, std::move(r)};
    }
    // An error status is not a network error: the body is still kept beside the error text.
    if (status >= 400) {
        const std::string line =
            statusLine_.empty() ? "HTTP status " + std::to_string(status) : statusLine_;
        r.error = line + " (" + job_.url + ")";
    }
    r.text = std::move(body_);
    return Finished(job_, std::move(r));
}

}  // namespace platform::curl
