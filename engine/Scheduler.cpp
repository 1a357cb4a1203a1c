/*
 * Runs step routines and delayed calls once per frame. Start files a routine, Step walks waiting_
 * and has Advance resume it or the child it awaits, then rebuilds waiting_ from those still
 * waiting followed by those that moved on, and finally runs the delayed calls that are due. During
 * the walk new entries go to arrivals_, so waiting_ never grows under the loop. Time must begin
 * its frame before Step, since waits are judged by its frame count and clock.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A step routine raised an unknown error.");
    }
}

}  // namespace

// A routine that is invalid, failed or already finished in its first segment gets an empty handle
// and no entry.
RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (auto error = routine.TakeError()) {
        LogRoutineError(error);
        return {};
    }
    if (routine.Done()) return {};
    const std::uint64_t id = nextId_++;
    Enqueue(Entry{id, &owner, std::move(routine), time_.FrameCount()});
    return {id};
}

void Scheduler::Enqueue(Entry entry) {
    (inPass_ ? arrivals_ : waiting_).push_back(std::move(entry));
}

// Marks entries instead of erasing them, because a routine may call this while Step is iterating
// over waiting_.
void Scheduler::Stop(RoutineHandle handle) {
    auto stop = [&](std::vector<Entry>& list) {
        for (Entry& e : list)
            if (e.id == handle.id) e.stopped = true;
    };
    stop(waiting_);
    stop(arrivals_);
    if (current_ && current_->id == handle.id) const_cast<Entry*>(current_)->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
    auto stop = [&](std::vector<Entry>& list) {
        for (Entry& e : list)
            if (e.owner == &owner) e.stopped = true;
    };
    stop(waiting_);
    stop(arrivals_);
    if (current_ && current_->owner == &owner) const_cast<Entry*>(current_)->stopped = true;
    // Outside a pass nothing is running, so the stopped ones can go at once: their owner may be
    // about to be freed.
    if (!inPass_) std::erase_if(waiting_, [](const Entry& e) { return e.stopped; });
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto in = [&](const std::vector<Entry>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
    };
    return handle && (in(waiting_) || in(arrivals_) || (current_ && current_->id == handle.id));
}

std::size_t Scheduler::RunningCount() const {
    auto live = [](const std::vector<Entry>& list) {
        return std::count_if(list.begin(), list.end(), [](const Entry& e) { return !e.stopped; });
    };
    return static_cast<std::size_t>(live(waiting_) + live(arrivals_));
}

bool Scheduler::WaitOver(const Routine& routine) const {
    const RoutineWait& w = routine.Wait();
    switch (w.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Time:
            return time_.Reached(w.due);
        case RoutineWait::Kind::Until:
            return w.UntilHolds();
        // Advance handles a real child itself, so this is reached only with a null one: nothing to
        // wait for.
        case RoutineWait::Kind::Child:
        case RoutineWait::Kind::None:
            return true;
    }
    return true;
}

// Recurses to the innermost awaited child. When that child finishes or fails here, its parent
// resumes in the same step; a child's failure is logged but does not set the parent's `failed`.
// False means nothing at this level moved, so the entry keeps its place and its sinceFrame.
bool Scheduler::Advance(Routine& routine, bool& failed) {
    const RoutineWait& w = routine.Wait();
    if (w.kind == RoutineWait::Kind::Child && w.child) {
        Routine& child = *w.child;
        if (!child.Done()) {
            bool childFailed = false;
            Advance(child, childFailed);
            if (!child.Done() && !childFailed) return false;
        } else if (auto error = child.TakeError()) {
            LogRoutineError(error);  // it failed inside its first segment
        }
    } else if (!WaitOver(routine)) {
        return false;
    }
    routine.Resume();
    if (auto error = routine.TakeError()) {
        LogRoutineError(error);
        failed = true;
    }
    return true;
}

void Scheduler::Step() {
    inPass_ = true;
    scratch_.clear();
    for (Entry& entry : waiting_) {
        if (entry.stopped) continue;
        // A routine started on frame 7 before this pass is already in waiting_; it is held over
        // and can resume on frame 8 at the earliest.
        if (entry.sinceFrame >= time_.FrameCount()) {  // began waiting this frame
            scratch_.push_back(std::move(entry));
            continue;
        }
        current_ = &entry;
        bool failed = false;
        const bool moved = Advance(entry.routine, failed);
        current_ = nullptr;
        if (failed || entry.stopped || entry.routine.Done()) continue;
        // A resumed routine waits anew, behind everything that began waiting before it, including
        // routines it started itself.
        if (moved) entry.sinceFrame = time_.FrameCount();
        (moved ? arrivals_ : scratch_).push_back(std::move(entry));
    }
    inPass_ = false;
    // With A, B, C waiting, if A starts D and moves on, B still waits and C moves on, the new
    // order is B, D, A, C.
    for (Entry& e : arrivals_)
        if (!e.stopped) scratch_.push_back(std::move(e));
    arrivals_.clear();
    std::swap(waiting_, scratch_);
    scratch_.clear();
    RunDelayedCalls();
}

// A negative delay counts as 0. The owner is held weakly, so a pending call does not keep it
// alive.
void Scheduler::Schedule(Component& owner, double seconds, std::function<void()> call) {
    delayed_.push_back(Delayed{time_.Now() + std::max(0.0, seconds), nextDelayedOrder_++,
                               owner.weak_from_this(), std::move(call)});
}

void Scheduler::RunDelayedCalls() {
    if (delayed_.empty()) return;
    // Take the due ones out first: a call may schedule another.
    std::vector<Delayed> due;
    std::erase_if(delayed_, [&](Delayed& d) {
        if (d.due > time_.Now() + kTimeEpsilon) return false;
        due.push_back(std::move(d));
        return true;
    });
    // Equal due times fall back to scheduling order, which std::sort alone would not preserve.
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Delayed& d : due) {
        // Checked just before the call, since an earlier call in this batch may have destroyed the
        // owner.
        auto owner = d.owner.lock();
        if (!owner || owner->IsDestroyed()) continue;
        // The due calls have already left delayed_, so an escaping exception would lose the rest
        // of them.
        try {
            d.call();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        } catch (...) {
            Log::Error("A delayed call raised an unknown error.");
        }
    }
}

}  // namespace engine
