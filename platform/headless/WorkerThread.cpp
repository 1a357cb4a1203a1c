#include "platform/headless/WorkerThread.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace platform {

WorkerThread::WorkerThread(engine::Engine& engine)
    : engine_(engine), thread_([this] { Serve(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Run(std::function<void()> job, std::function<void()> finished) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.emplace_back(std::move(job), std::move(finished));
    }
    ++*pending_;
    wake_.notify_one();
}

void WorkerThread::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::string failure;
        try {
            job.first();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        lock.lock();
        if (stopping_) return;
        // Posted under the lock, so the destructor cannot finish between the check and the post.
        engine_.Post(
            [pending = pending_, finished = std::move(job.second), failure = std::move(failure)] {
                --*pending;
                if (!failure.empty()) engine::Log::Error("Background work failed: " + failure);
                finished();
            });
    }
}

}  // namespace platform
