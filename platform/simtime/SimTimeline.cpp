/*
 * Keeps delayed calls in a list and runs the due ones from a pump posted to the engine, which is
 * posted again while calls remain.
 */
#include "platform/simtime/SimTimeline.h"

#include <algorithm>

namespace platform::simtime {

SimTimeline::SimTimeline(engine::Engine& engine) : engine_(engine) {}

void SimTimeline::After(double seconds, std::function<void()> call) {
    // A negative delay counts as zero; the frame number still holds the call back to a later
    // frame.
    items_.push_back({Now() + std::max(seconds, 0.0), engine_.GetTime().FrameCount(), nextOrder_++,
                      std::move(call)});
    Post();
}

void SimTimeline::Post() {
    if (posted_) return;
    posted_ = true;
    engine_.Post([weak = std::weak_ptr<SimTimeline*>(self_)] {
        if (const auto self = weak.lock()) (*self)->RunDue();
    });
}

void SimTimeline::RunDue() {
    // Cleared first, so that a call which schedules another can post the next pump.
    posted_ = false;
    const engine::Time& time = engine_.GetTime();
    // Calls scheduled while these run wait for a later frame.
    std::vector<Item> due;
    const auto notDue = std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) {
        return time.Reached(i.due) && i.frame < time.FrameCount();
    });
    std::move(items_.begin(), notDue, std::back_inserter(due));
    items_.erase(items_.begin(), notDue);
    // After a long frame, a call due at 0.1 runs before one due at 0.4, even if scheduled later.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due) engine::Engine::CallSafely(item.call);
    if (!items_.empty()) Post();
}

}  // namespace platform::simtime
