#pragma once
// Work kept off the frame loop: reading a downloaded document, for one. A job runs away from the
// main thread where the platform has threads, and its `finished` part then runs on the frame loop
// (at step (a) of a later frame), so a step routine can wait for it as it waits for a download.
//
// Where there are no threads (the browser build) InlineWork runs both parts at once in the caller;
// what is handed to it must then be bounded work, such as a document already held to JsonLimits.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class BackgroundWork {
  public:
    virtual ~BackgroundWork() = default;
    // `job` may run on any thread and must touch nothing the frame loop uses; `finished` (which may
    // be empty: nothing to finish) runs on the frame loop. Jobs still waiting when the service is
    // destroyed are dropped, unfinished.
    virtual void Run(std::function<void()> job, std::function<void()> finished) = 0;
    // Jobs handed over whose finished part has not run yet.
    [[nodiscard]] virtual int Pending() const { return 0; }
    // Lets go of `held` away from the frame loop where there are threads, at once where there are
    // none. Allocates nothing, so that something asked for every second can be let go of so.
    virtual void Release(std::shared_ptr<const void> held) { held.reset(); }
};

class InlineWork final : public BackgroundWork {
  public:
    void Run(std::function<void()> job, std::function<void()> finished) override {
        job();
        if (finished) finished();
    }
};

// Lets go of `held` (a finished web request, say) off the frame loop: giving a body of megabytes
// back to the system can take the main thread milliseconds.
// Held elsewhere too (a request the web service keeps for reuse), letting go frees nothing and is
// done at once.
template <class T>
void ReleaseOffFrame(BackgroundWork& work, std::shared_ptr<T>&& held) {
    if (held.use_count() > 1) {
        held.reset();
        return;
    }
    work.Release(std::move(held));
}

}  // namespace engine
