#pragma once
// Background work on one thread of its own: jobs run in the order they came, one at a time.
//
// Two ways a job's finished part comes back to the frame loop:
// - OnNextFrame (the game's work, such as reading a document): at step (a) of the frame after the
//   one that handed the job over, whatever the thread's timing; the frame loop waits there for a
//   job that is not done yet. That keeps a session's frames the same from run to run (a recorded
//   session replays frame for frame) and costs a frame nothing in practice: the jobs are bounded
//   readings that take well under a frame.
// - WhenDone (work whose result the game's state never reads, such as opening the sound device):
//   at step (a) of the first frame after the job ends; never waited for.
// A job with no finished part is never waited for. A release (Release) is no job: it is let go of
// on the thread between jobs, through lists whose storage is kept, so it allocates nothing.
//
// Destroying it drops the jobs still waiting (their finished parts never run), lets the running
// one end and joins the thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/BackgroundWork.h"

namespace platform {

class WorkerThread final : public engine::BackgroundWork {
  public:
    enum class Delivery { OnNextFrame, WhenDone };
    explicit WorkerThread(engine::Engine& engine, Delivery delivery = Delivery::OnNextFrame);
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Run(std::function<void()> job, std::function<void()> finished) override;
    void Release(std::shared_ptr<const void> held) override;
    [[nodiscard]] int Pending() const override { return *pending_; }  // main thread only

  private:
    // How one job ended, shared by the thread that runs it and the frame that finishes it.
    struct Ticket {
        enum class State { Waiting, Done, Dropped } state = State::Waiting;
        std::string failure;
    };
    struct Job {
        std::function<void()> work;
        std::shared_ptr<Ticket> ticket;  // null: nothing to finish
        std::function<void()> finished;  // WhenDone: posted once the job has run
    };
    void Serve();
    void Settle(Ticket& ticket, Ticket::State state);

    void PostFinished(std::shared_ptr<Ticket> ticket, std::function<void()> finished);

    engine::Engine& engine_;
    const Delivery delivery_;
    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    std::shared_ptr<std::condition_variable> settled_ = std::make_shared<std::condition_variable>();
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::shared_ptr<const void>> releases_;   // handed over, under the mutex
    std::vector<std::shared_ptr<const void>> releasing_;  // the thread's own, being let go of
    bool stopping_ = false;
    // Counted on the main thread: up in Run, down when a finished part has run or been dropped
    // (which may be after this object is gone, hence shared).
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    std::thread thread_;  // started with the first job or release
};

}  // namespace platform
