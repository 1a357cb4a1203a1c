#pragma once
// What both simulated networks share: their script, timings and timeline, and the run of one
// full-screen ad from its start to its end (on its own, or dismissed by a window's click).
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "platform/simads/SimAdScript.h"
#include "platform/simtime/SimTimeline.h"

namespace platform::simads {

class SimNetworkCore {
  public:
    SimNetworkCore(engine::Engine& engine, SimTimings timings);
    virtual ~SimNetworkCore() = default;
    SimNetworkCore(const SimNetworkCore&) = delete;
    SimNetworkCore& operator=(const SimNetworkCore&) = delete;

    [[nodiscard]] SimAdScript& Script() { return script_; }
    [[nodiscard]] const SimAdScript& Script() const { return script_; }
    [[nodiscard]] SimTimings& Timings() { return timings_; }

    // The driver's `ads NET FORMAT STATE`: loads waiting for a fill follow the new state at once.
    void SetFill(AdFormat format, Fill fill);

    // A window's click on the ad: closes an interstitial whose countdown is over, skips a video
    // (no reward). False when nothing could be dismissed.
    bool Dismiss();

  protected:
    // completed: a video watched to the end, an interstitial closed after its countdown.
    using ShowEnded = std::function<void(const ShowingAd& ad, bool completed)>;
    void BeginShow(AdFormat format, const std::string& placement, ShowEnded onEnd);
    [[nodiscard]] bool IsShowing() const { return script_.Showing().has_value(); }
    // Loads of `format` waiting while it had no fill; `fill` is its new state.
    virtual void FillWaiting(AdFormat format, Fill fill) = 0;

    simtime::SimTimeline& Timeline() { return timeline_; }

  private:
    void EndShow(std::uint64_t serial, bool completed);

    simtime::SimTimeline timeline_;
    SimAdScript script_;
    SimTimings timings_;
    ShowEnded onEnd_;
};

}  // namespace platform::simads
