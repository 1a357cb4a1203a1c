#pragma once
// Runs the step routines and the one-shot delayed calls. Each frame it resumes, in the order they
// began waiting, the routines waiting a frame, those whose time has come and those whose condition
// holds; a routine that begins waiting during the pass waits for the next frame at the earliest.
// Then the delayed calls that are due run, earliest first.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    // Takes a routine whose first segment has just run.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCount() const;

    void Schedule(Component& owner, double seconds, std::function<void()> call);

    // Step (e) of the frame.
    void Step();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Routine routine;
        std::int64_t sinceFrame;  // the frame it began waiting on; it resumes on a later one
        bool stopped = false;
    };
    struct Delayed {
        double due;
        std::uint64_t order;
        std::weak_ptr<Component> owner;
        std::function<void()> call;
    };

    // Resumes the routine (or the child it awaits) if its wait is over; true when it moved on.
    bool Advance(Routine& routine, bool& failed);
    [[nodiscard]] bool WaitOver(const Routine& routine) const;
    void Enqueue(Entry entry);
    void RunDelayedCalls();

    const Time& time_;
    std::vector<Entry> waiting_;   // in the order they began waiting
    std::vector<Entry> arrivals_;  // began waiting during the current pass
    std::vector<Entry> scratch_;
    bool inPass_ = false;
    std::uint64_t nextId_ = 1;
    const Entry* current_ = nullptr;
    std::vector<Delayed> delayed_;
    std::uint64_t nextDelayedOrder_ = 0;
};

}  // namespace engine
