#include "platform/web/FetchWebRequests.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/net/BodyCap.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/RequestDeliveries.h"
#include "platform/net/UrlPolicy.h"
#include "platform/web/PageRunner.h"

namespace platform::web {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;
using engine::net::WebResult;

struct FetchWebRequests::State {
    State(engine::Engine& engine, engine::net::WebLimits limits)
        : limits(limits), deliveries(engine) {}
    struct Transfer {
        std::uint64_t id = 0;
        std::string url;
        WebRequestKind kind = WebRequestKind::Text;
        double started = 0;
        bool overflowed = false;
        std::weak_ptr<State> state;
    };
    engine::net::WebLimits limits;
    net::RequestDeliveries deliveries;
    std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers;
};

namespace {

using State = FetchWebRequests::State;

WebResult TooLarge(const State& state, const std::string& url) {
    WebResult r;
    r.networkError = true;
    r.error = net::TooLargeText(url, state.limits);
    return r;
}

// A whole body as it came: past the cap it is refused; a picture is decoded.
void Finish(State& state, const State::Transfer& t, WebResult r, std::string body) {
    if (!net::FitsBodyCap(0, body.size(), state.limits)) {
        r.networkError = true;
        r.error = net::TooLargeText(t.url, state.limits);
        state.deliveries.Finish(t.id, std::move(r));
        return;
    }
    if (t.kind == WebRequestKind::Picture && !r.Failed()) {
        auto decoded = net::DecodePicture(body, state.limits.maxPictureSide, t.url);
        if (auto* picture = std::get_if<std::shared_ptr<const engine::ui::Picture>>(&decoded)) {
            r.picture = std::move(*picture);
        } else {
            r.networkError = true;
            r.error = std::get<std::string>(decoded) + " (" + t.url + ")";
            r.text = std::move(body);
        }
    } else {
        r.text = std::move(body);
    }
    state.deliveries.Finish(t.id, std::move(r));
}

// clang-format off
// emscripten_fetch_close() frees a fetch still running but leaves its transfer in the browser
// going: the answer, when it comes, would be written into the freed fetch and reported with it.
// Closing one that runs stops the browser's transfer first, its handlers dropped, and lets go of
// the hold the fetch library keeps on the runtime until an answer (so a run that ends can exit).
EM_JS(void, tr_fetch_stop, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (!xhr) return;
  xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
  xhr.abort();
  runtimeKeepalivePop();
});
// clang-format on

void CloseRunning(emscripten_fetch_t* fetch) {
    tr_fetch_stop(fetch->id);
    emscripten_fetch_close(fetch);
}

// The browser's callbacks: each finds its transfer, reports it and lets the fetch go.
std::unique_ptr<State::Transfer> TakeTransfer(emscripten_fetch_t* fetch,
                                              std::shared_ptr<State>& s) {
    auto* transfer = static_cast<State::Transfer*>(fetch->userData);
    s = transfer->state.lock();
    // The destructor cuts this link before it aborts, so such a callback reports nothing.
    if (!s) return nullptr;
    auto it = s->transfers.find(fetch);
    if (it == s->transfers.end()) return nullptr;
    // Taken out before the erase, so the caller can still read the url and id.
    std::unique_ptr<State::Transfer> owned = std::move(it->second);
    s->transfers.erase(it);
    return owned;
}

void OnSuccess(emscripten_fetch_t* fetch) {
    std::shared_ptr<State> s;
    if (auto t = TakeTransfer(fetch, s)) {
        WebResult r;
        r.status = fetch->status;
        std::string body(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        if (r.status >= 400)
            r.error = "HTTP/1.1 " + std::to_string(r.status) + " " + fetch->statusText + " (" +
                      t->url + ")";
        Finish(*s, *t, std::move(r), std::move(body));
    }
    emscripten_fetch_close(fetch);
}

// emscripten_fetch_close() on a fetch still running calls the error callback at once with this
// status, before it frees the fetch: that callback must not close it again.
constexpr unsigned short kAborted = 0xFFFF;

void OnError(emscripten_fetch_t* fetch) {
    const bool aborted = fetch->status == kAborted;
    std::shared_ptr<State> s;
    if (auto t = TakeTransfer(fetch, s)) {
        WebResult r;
        if (t->overflowed) {
            s->deliveries.Finish(t->id, TooLarge(*s, t->url));
        } else if (!aborted && fetch->status >= 400) {
            // emscripten_fetch reports an error status here; it is an answer, not a network error.
            r.status = fetch->status;
            r.error = "HTTP/1.1 " + std::to_string(r.status) + " " + fetch->statusText + " (" +
                      t->url + ")";
            Finish(*s, *t, std::move(r),
                   std::string(fetch->data ? fetch->data : "",
                               fetch->data ? static_cast<std::size_t>(fetch->numBytes) : 0));
        } else {
            // No answer at all: the browser does not say why, apart from the time it took.
            const bool timedOut =
                emscripten_get_now() - t->started >= static_cast<double>(s->limits.totalTimeoutMs);
            r.networkError = true;
            r.error = std::string(timedOut ? "Timeout was reached" : "Couldn't connect to server") +
                      " (" + t->url + ")";
            s->deliveries.Finish(t->id, std::move(r));
        }
    }
    if (!aborted) emscripten_fetch_close(fetch);
}

void OnProgress(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<State::Transfer*>(fetch->userData);
    if (transfer->overflowed) return;
    const auto s = transfer->state.lock();
    if (!s) return;
    if (!net::FitsBodyCap(0, fetch->totalBytes, s->limits) ||
        !net::FitsBodyCap(fetch->dataOffset, fetch->numBytes, s->limits)) {
        // Past the cap, announced or counted: abort; the error callback reports it.
        transfer->overflowed = true;
        CloseRunning(fetch);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A configuration's file:// address, read from the page's bundled files.
WebResult ReadLocalFile(const std::string& url) {
    std::string_view rest(url);
    // Requires a url that starts with "file:", which Start checks; removing more than the view
    // holds would be undefined.
    rest.remove_prefix(std::strlen("file:"));
    if (rest.starts_with("//")) rest.remove_prefix(2);
    // Only the host name is cut and its slash stays: "//localhost/data/a" and "///data/a" both end
    // as "/data/a".
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::strlen("localhost"));
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Decodes "%20" as 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after
        // it, as in "%zz" or a final "%4", is kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && HexDigit(rest[i + 1]) >= 0 &&
            HexDigit(rest[i + 2]) >= 0) {
            path.push_back(static_cast<char>(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2])));
            i += 2;
        } else {
            path.push_back(rest[i]);
        }
    }
    WebResult r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.networkError = true;
        r.error = "Couldn't open file " + path + " (" + url + ")";
        return r;
    }
    r.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

}  // namespace

FetchWebRequests::FetchWebRequests(engine::Engine& engine, engine::net::WebLimits limits)
    : state_(std::make_shared<State>(engine, limits)) {}

FetchWebRequests::~FetchWebRequests() {
    // The requests left never complete: their transfers forget the state, then are aborted.
    auto transfers = std::move(state_->transfers);
    for (auto& [fetch, transfer] : transfers) transfer->state.reset();
    for (auto& [fetch, transfer] : transfers) CloseRunning(fetch);
}

WebRequestHandle FetchWebRequests::GetText(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Text, origin);
}

WebRequestHandle FetchWebRequests::GetPicture(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Picture, origin);
}

int FetchWebRequests::InFlight() const {
    return state_->deliveries.InFlight();
}

WebRequestHandle FetchWebRequests::Start(const std::string& url, WebRequestKind kind,
                                         UrlOrigin origin) {
    auto [id, request] = state_->deliveries.Begin(url, kind);
    if (auto refusal = net::RefusalOf(url, origin)) {
        WebResult r;
        r.networkError = true;
        r.error = std::move(*refusal);
        state_->deliveries.Finish(id, std::move(r));
        return request;
    }
    auto transfer = std::make_unique<State::Transfer>();
    transfer->id = id;
    transfer->url = url;
    transfer->kind = kind;
    transfer->started = emscripten_get_now();
    transfer->state = state_;
    if (url.starts_with("file:")) {
        State::Transfer& t = *transfer;
        WebResult r = ReadLocalFile(url);
        std::string body = std::move(r.text);
        r.text.clear();
        if (r.networkError)
            state_->deliveries.Finish(id, std::move(r));
        else
            Finish(*state_, t, std::move(r), std::move(body));
        return request;
    }
    // Run from a shell under node (the headless game), the page has no browser to fetch with: a web
    // address fails as on a machine without a network, rather than reaching for a missing XHR.
    if (!InBrowser()) {
        WebResult r;
        r.networkError = true;
        r.error = "Couldn't connect to server (" + url + ")";
        state_->deliveries.Finish(id, std::move(r));
        return request;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(state_->limits.totalTimeoutMs);
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = transfer.get();
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    state_->transfers.emplace(fetch, std::move(transfer));
    return request;
}

}  // namespace platform::web
