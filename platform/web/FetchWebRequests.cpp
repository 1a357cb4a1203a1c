#include "platform/web/FetchWebRequests.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlPolicy.h"
#include "platform/web/PageRunner.h"

namespace platform::web {

using engine::net::UrlOrigin;
using engine::net::WebRequestHandle;
using engine::net::WebRequestKind;
using engine::net::WebResult;

struct FetchWebRequests::State {
    struct Transfer {
        std::uint64_t id = 0;
        std::string url;
        WebRequestKind kind = WebRequestKind::Text;
        double started = 0;
        bool overflowed = false;
        std::weak_ptr<State> state;
    };
    engine::net::WebLimits limits;
    std::vector<std::pair<std::uint64_t, WebResult>> finished;
    std::map<std::uint64_t, std::shared_ptr<engine::net::WebRequest>> inFlight;
    std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 1;
    bool deliveryPosted = false;
};

namespace {

using State = FetchWebRequests::State;

std::string TooLarge(const std::string& url, std::size_t limit) {
    return "The body of " + url + " is larger than the limit of " + std::to_string(limit) +
           " bytes.";
}

void Finish(State& state, const State::Transfer& t, WebResult r, std::string body) {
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
    state.finished.emplace_back(t.id, std::move(r));
}

// The browser's callbacks: each finds its transfer, reports it and lets the fetch go.
std::unique_ptr<State::Transfer> TakeTransfer(emscripten_fetch_t* fetch,
                                              std::shared_ptr<State>& s) {
    auto* transfer = static_cast<State::Transfer*>(fetch->userData);
    s = transfer->state.lock();
    if (!s) return nullptr;
    auto it = s->transfers.find(fetch);
    if (it == s->transfers.end()) return nullptr;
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
        if (body.size() > s->limits.maxBodyBytes) {
            r.networkError = true;
            r.error = TooLarge(t->url, s->limits.maxBodyBytes);
            s->finished.emplace_back(t->id, std::move(r));
        } else {
            if (r.status >= 400)
                r.error = "HTTP/1.1 " + std::to_string(r.status) + " " + fetch->statusText + " (" +
                          t->url + ")";
            Finish(*s, *t, std::move(r), std::move(body));
        }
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
            r.networkError = true;
            r.error = TooLarge(t->url, s->limits.maxBodyBytes);
            s->finished.emplace_back(t->id, std::move(r));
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
            s->finished.emplace_back(t->id, std::move(r));
        }
    }
    if (!aborted) emscripten_fetch_close(fetch);
}

void OnProgress(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<State::Transfer*>(fetch->userData);
    if (transfer->overflowed) return;
    const auto s = transfer->state.lock();
    if (!s) return;
    const std::size_t limit = s->limits.maxBodyBytes;
    if (fetch->totalBytes > limit || fetch->dataOffset + fetch->numBytes > limit) {
        // Past the cap, announced or counted: abort; the error callback reports it.
        transfer->overflowed = true;
        emscripten_fetch_close(fetch);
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
    rest.remove_prefix(std::strlen("file:"));
    if (rest.starts_with("//")) rest.remove_prefix(2);
    if (rest.starts_with("localhost/")) rest.remove_prefix(std::strlen("localhost"));
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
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
    : engine_(engine), state_(std::make_shared<State>()) {
    state_->limits = limits;
}

FetchWebRequests::~FetchWebRequests() {
    // The requests left never complete: their transfers forget the state, then are aborted.
    auto transfers = std::move(state_->transfers);
    for (auto& [fetch, transfer] : transfers) transfer->state.reset();
    for (auto& [fetch, transfer] : transfers) emscripten_fetch_close(fetch);
}

WebRequestHandle FetchWebRequests::GetText(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Text, origin);
}

WebRequestHandle FetchWebRequests::GetPicture(const std::string& url, UrlOrigin origin) {
    return Start(url, WebRequestKind::Picture, origin);
}

int FetchWebRequests::InFlight() const {
    return static_cast<int>(state_->inFlight.size());
}

WebRequestHandle FetchWebRequests::Start(const std::string& url, WebRequestKind kind,
                                         UrlOrigin origin) {
    auto request = std::make_shared<engine::net::WebRequest>(url, kind);
    const std::uint64_t id = state_->nextId++;
    state_->inFlight.emplace(id, request);
    PostDelivery();
    if (auto refusal = net::RefusalOf(url, origin)) {
        WebResult r;
        r.networkError = true;
        r.error = std::move(*refusal);
        state_->finished.emplace_back(id, std::move(r));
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
        if (r.networkError) {
            state_->finished.emplace_back(id, std::move(r));
        } else if (body.size() > state_->limits.maxBodyBytes) {
            r.networkError = true;
            r.error = TooLarge(url, state_->limits.maxBodyBytes);
            state_->finished.emplace_back(id, std::move(r));
        } else {
            Finish(*state_, t, std::move(r), std::move(body));
        }
        return request;
    }
    // Run from a shell under node (the headless game), the page has no browser to fetch with: a web
    // address fails as on a machine without a network, rather than reaching for a missing XHR.
    if (!InBrowser()) {
        WebResult r;
        r.networkError = true;
        r.error = "Couldn't connect to server (" + url + ")";
        state_->finished.emplace_back(id, std::move(r));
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

void FetchWebRequests::PostDelivery() {
    if (state_->deliveryPosted) return;
    state_->deliveryPosted = true;
    Schedule(engine_, state_);
}

void FetchWebRequests::Schedule(engine::Engine& engine, const std::weak_ptr<State>& weak) {
    engine.Post([&engine, weak] { Deliver(engine, weak); });
}

void FetchWebRequests::Deliver(engine::Engine& engine, const std::weak_ptr<State>& weak) {
    const auto state = weak.lock();
    if (!state) return;
    std::vector<std::pair<std::uint64_t, WebResult>> finished;
    finished.swap(state->finished);
    for (auto& [id, result] : finished) {
        auto it = state->inFlight.find(id);
        if (it == state->inFlight.end()) continue;
        const auto request = std::move(it->second);
        state->inFlight.erase(it);
        request->Complete(std::move(result));
    }
    state->deliveryPosted = !state->inFlight.empty();
    if (state->deliveryPosted) Schedule(engine, weak);
}

}  // namespace platform::web
