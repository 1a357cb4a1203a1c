#pragma once
// The simulated networks' clock: calls scheduled in game time that run at step (a) of a frame,
// where a real network's events arrive. A call never runs inside the call that scheduled it, nor
// in the same frame; while calls wait, the timeline posts itself to the engine once per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace platform::simtime {

class SimTimeline {
  public:
    explicit SimTimeline(engine::Engine& engine);
    SimTimeline(const SimTimeline&) = delete;
    SimTimeline& operator=(const SimTimeline&) = delete;

    // Runs `call` on the first frame at or after `seconds` of game time from now.
    void After(double seconds, std::function<void()> call);
    [[nodiscard]] double Now() const { return engine_.GetTime().Now(); }
    [[nodiscard]] std::size_t Waiting() const { return items_.size(); }

  private:
    struct Item {
        double due;
        std::int64_t frame;  // scheduled in this frame; runs in a later one
        std::uint64_t order;
        std::function<void()> call;
    };
    void Post();
    void RunDue();

    engine::Engine& engine_;
    std::vector<Item> items_;
    std::uint64_t nextOrder_ = 0;
    bool posted_ = false;
    // Posted pumps hold this weakly, so a timeline that is gone is never called.
    std::shared_ptr<SimTimeline*> self_ = std::make_shared<SimTimeline*>(this);
};

}  // namespace platform::simtime
