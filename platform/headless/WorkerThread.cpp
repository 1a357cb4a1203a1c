#include "platform/headless/WorkerThread.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace platform {

// Room for the releases of a few frames, made up front.
constexpr std::size_t kReleasesAhead = 16;

WorkerThread::WorkerThread(engine::Engine& engine, Delivery delivery)
    : engine_(engine), delivery_(delivery) {
    releases_.reserve(kReleasesAhead);
    releasing_.reserve(kReleasesAhead);
}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(*mutex_);
        if (!thread_.joinable()) return;  // never given a job or a release
        stopping_ = true;
        for (auto& job : jobs_)
            if (job.ticket) job.ticket->state = Ticket::State::Dropped;
        jobs_.clear();
        releases_.clear();
    }
    settled_->notify_all();
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Run(std::function<void()> job, std::function<void()> finished) {
    std::shared_ptr<Ticket> ticket;
    if (finished) ticket = std::make_shared<Ticket>();
    {
        const std::lock_guard lock(*mutex_);
        if (stopping_) return;
        // Started with the first job: a session that hands over none has no thread for it.
        if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
        if (delivery_ == Delivery::WhenDone)
            jobs_.push_back({std::move(job), ticket, std::move(finished)});
        else
            jobs_.push_back({std::move(job), ticket, {}});
    }
    wake_.notify_one();
    if (!ticket) return;
    ++*pending_;
    // Posted from the frame loop now, so it runs at step (a) of the next frame, in hand-over order.
    if (delivery_ == Delivery::OnNextFrame) PostFinished(std::move(ticket), std::move(finished));
}

void WorkerThread::Release(std::shared_ptr<const void> held) {
    {
        const std::lock_guard lock(*mutex_);
        if (stopping_) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
        releases_.push_back(std::move(held));
    }
    wake_.notify_one();
}

void WorkerThread::PostFinished(std::shared_ptr<Ticket> ticket, std::function<void()> finished) {
    engine_.Post([ticket = std::move(ticket), pending = pending_, mutex = mutex_,
                  settled = settled_, finished = std::move(finished)] {
        {
            std::unique_lock lock(*mutex);
            settled->wait(lock, [&] { return ticket->state != Ticket::State::Waiting; });
        }
        --*pending;
        if (ticket->state == Ticket::State::Dropped) return;
        if (!ticket->failure.empty())
            engine::Log::Error("Background work failed: " + ticket->failure);
        finished();
    });
}

void WorkerThread::Settle(Ticket& ticket, Ticket::State state) {
    ticket.state = state;
    settled_->notify_all();
}

void WorkerThread::Serve() {
    std::unique_lock lock(*mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty() || !releases_.empty(); });
        if (stopping_) return;
        if (!releases_.empty()) {
            releasing_.swap(releases_);
            lock.unlock();
            releasing_.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::string failure;
        try {
            job.work();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        lock.lock();
        if (!job.ticket) continue;
        job.ticket->failure = std::move(failure);
        Settle(*job.ticket, Ticket::State::Done);
        // Posted under the lock, so the destructor cannot finish between the check and the post.
        if (job.finished && !stopping_) PostFinished(job.ticket, std::move(job.finished));
    }
}

}  // namespace platform
