#pragma once
// Background work where the platform has no threads (the browser build): the job runs at once in
// the caller, and its finished part at step (a) of the next frame, as a worker thread's reading
// lands. The two builds then finish a reading on the same frame, so a session recorded in one
// replays in the other. What is handed to it must be bounded work, such as a document already
// held to its size limit.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/services/BackgroundWork.h"

namespace engine {

class NextFrameWork final : public BackgroundWork {
  public:
    explicit NextFrameWork(Engine& engine) : engine_(engine) {}

    void Run(std::function<void()> job, std::function<void()> finished) override {
        job();
        if (!finished) return;
        ++*pending_;
        engine_.Post([pending = pending_, finished = std::move(finished)] {
            --*pending;
            finished();
        });
    }
    [[nodiscard]] int Pending() const override { return *pending_; }

  private:
    Engine& engine_;
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

}  // namespace engine
