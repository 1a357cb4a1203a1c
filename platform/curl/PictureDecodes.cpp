/*
 * Gives each downloaded picture a detached thread and makes one party answer for it. Start enters
 * the request in the shared waiting table and launches Decode, which runs the decoder without the
 * lock and then looks its entry up again. Whoever erases the entry reports to the sink: Decode
 * when it finishes, ExpireOverdue when the deadline comes first, or Start when no thread could be
 * launched. The table, the thread count and the closed flag are touched only under the shared
 * mutex.
 */
#include "platform/curl/PictureDecodes.h"

#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform::curl {
namespace {

WebOutcome Failure(std::uint64_t id, long status, std::string text, std::string body = {}) {
    WebOutcome out{id, {}};
    out.result.networkError = true;
    out.result.status = status;
    out.result.error = std::move(text);
    out.result.text = std::move(body);
    return out;
}

}  // namespace

PictureDecodes::PictureDecodes(PictureDecoder decoder, int maxSide,
                               std::chrono::milliseconds deadline, Sink sink)
    : decoder_(std::move(decoder)), maxSide_(maxSide), deadline_(deadline) {
    shared_->sink = std::move(sink);
}

// Each decode thread holds its own reference to the shared state, so the mutex and sink outlive
// this object. With the table emptied, a thread finishing later finds no entry and drops its
// result.
PictureDecodes::~PictureDecodes() {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    shared_->waiting.clear();
}

void PictureDecodes::Start(WebOutcome outcome) {
    std::string url = std::move(outcome.pictureName);
    const std::uint64_t id = outcome.id;
    const long status = outcome.result.status;
    bool busy = false;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->closed) return;
        // With eight threads alive the ninth picture is refused at once, and no entry is made for
        // it.
        busy = shared_->threadsAlive >= kMaxThreads;
        if (!busy) {
            // Entered before the thread exists, since a quick decode could otherwise finish and
            // find no entry.
            shared_->waiting[id] = {Clock::now() + deadline_, url, status};
            ++shared_->threadsAlive;
        }
    }
    if (busy) {
        // Told apart from a bad picture: the picture may be fine, the moment is not.
        shared_->sink(
            Failure(id, status, "Too many pictures are being decoded at once (" + url + ")"));
        return;
    }
    try {
        std::thread(&PictureDecodes::Decode, shared_, decoder_, maxSide_, id,
                    std::move(outcome.result.text), std::move(url))
            .detach();
    } catch (const std::system_error& e) {
        bool stillWaiting = false;
        {
            std::lock_guard lock(shared_->mutex);
            --shared_->threadsAlive;
            // ExpireOverdue may have failed this request already; the erase tells whether it is
            // still ours to answer.
            stillWaiting = shared_->waiting.erase(id) > 0;
        }
        if (stillWaiting)
            shared_->sink(
                Failure(id, status, std::string("The picture could not be decoded: ") + e.what()));
    }
}

void PictureDecodes::Decode(const std::shared_ptr<Shared>& shared, const PictureDecoder& decoder,
                            int maxSide, std::uint64_t id, std::string body, std::string url) {
    net::DecodedPicture decoded = decoder(body, maxSide, url);
    std::optional<WebOutcome> out;
    {
        std::lock_guard lock(shared->mutex);
        // Counted down before the expiry check, so a thread that overran its deadline frees its
        // slot too.
        --shared->threadsAlive;
        auto it = shared->waiting.find(id);
        if (it == shared->waiting.end() || shared->closed) return;  // expired or shut down
        const long status = it->second.status;
        shared->waiting.erase(it);
        if (auto* picture = std::get_if<std::shared_ptr<const engine::ui::Picture>>(&decoded)) {
            out = WebOutcome{id, {}};
            out->result.status = status;
            out->result.picture = std::move(*picture);
        } else {
            out = Failure(id, status, std::get<std::string>(decoded) + " (" + url + ")",
                          std::move(body));
        }
    }
    // Called after the lock is released: the mutex is not recursive, so a sink calling back into
    // this object would deadlock.
    shared->sink(std::move(*out));
}

int PictureDecodes::ExpireOverdue(Clock::time_point now) {
    std::vector<WebOutcome> expired;
    {
        std::lock_guard lock(shared_->mutex);
        for (auto it = shared_->waiting.begin(); it != shared_->waiting.end();) {
            if (it->second.deadline > now) {
                ++it;
                continue;
            }
            expired.push_back(Failure(it->first, it->second.status,
                                      "Decoding the picture took longer than " +
                                          std::to_string(deadline_.count()) + " ms (" +
                                          it->second.url + ")"));
            // The thread count stays as it is, because the overdue thread is still running.
            it = shared_->waiting.erase(it);
        }
    }
    for (auto& out : expired) shared_->sink(std::move(out));
    return static_cast<int>(expired.size());
}

bool PictureDecodes::Pending() const {
    std::lock_guard lock(shared_->mutex);
    return !shared_->waiting.empty();
}

}  // namespace platform::curl
