#pragma once
// Picture decoding kept away from the transfers: each downloaded picture is decoded on a thread of
// its own, so no decode, however slow, holds up other requests or the service's shutdown. A decode
// that has not finished by its deadline completes its request as failed; its thread is left to end
// by itself and whatever it produces later is dropped. The number of decode threads alive at once
// is capped, counting those left behind, so a run of hostile pictures cannot pile up threads.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/curl/WebJob.h"
#include "platform/net/PictureDecoder.h"

namespace platform::curl {

// The decode step itself; net::DecodePicture unless a test stands in for it.
using PictureDecoder =
    std::function<net::DecodedPicture(std::string_view body, int maxSide, std::string name)>;

class PictureDecodes {
  public:
    using Clock = std::chrono::steady_clock;
    // Takes each finished (or failed) request; called on a decode thread or on the caller of
    // ExpireOverdue, never under this object's lock.
    using Sink = std::function<void(WebOutcome)>;

    static constexpr int kMaxThreads = 8;

    PictureDecodes(PictureDecoder decoder, int maxSide, std::chrono::milliseconds deadline,
                   Sink sink);
    // Leaves the decodes still running to end by themselves; their results are dropped.
    ~PictureDecodes();
    PictureDecodes(const PictureDecodes&) = delete;
    PictureDecodes& operator=(const PictureDecodes&) = delete;

    // From any thread: decodes the body held in `outcome.result.text` into its picture.
    void Start(WebOutcome outcome);
    // Fails every decode whose deadline has passed at `now`; returns how many.
    int ExpireOverdue(Clock::time_point now = Clock::now());
    [[nodiscard]] bool Pending() const;

  private:
    struct Waiting {
        Clock::time_point deadline;
        std::string url;
        long status = 0;
    };
    // Shared with the decode threads, which may outlive this object.
    struct Shared {
        mutable std::mutex mutex;
        std::map<std::uint64_t, Waiting> waiting;
        int threadsAlive = 0;
        bool closed = false;
        Sink sink;
    };

    static void Decode(const std::shared_ptr<Shared>& shared, const PictureDecoder& decoder,
                       int maxSide, std::uint64_t id, std::string body, std::string url);

    PictureDecoder decoder_;
    int maxSide_;
    std::chrono::milliseconds deadline_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace platform::curl
