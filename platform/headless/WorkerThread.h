#pragma once
// Background work on one thread of its own: jobs run in the order they came, one at a time, and
// each job's finished part is posted to the frame loop. Destroying it drops the jobs still
// waiting, lets the running one end and joins the thread; nothing is posted after that.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/services/BackgroundWork.h"

namespace platform {

class WorkerThread final : public engine::BackgroundWork {
  public:
    explicit WorkerThread(engine::Engine& engine);
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Run(std::function<void()> job, std::function<void()> finished) override;
    [[nodiscard]] int Pending() const override { return *pending_; }  // main thread only

  private:
    using Job = std::pair<std::function<void()>, std::function<void()>>;
    void Serve();

    engine::Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Counted on the main thread: up in Run, down when a finished part has run (which may be after
    // this object is gone, hence shared).
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    std::thread thread_;  // last: starts with all else ready
};

}  // namespace platform
