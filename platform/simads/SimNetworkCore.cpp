/*
 * Runs a full-screen ad from its start to a callback. The start records the ad in the script and
 * may schedule its end on the timeline; that timer and a dismissal meet in EndShow, where the
 * serial lets the first of them win. The callback is put on the timeline rather than called
 * directly.
 */
#include "platform/simads/SimNetworkCore.h"

#include <utility>

namespace platform::simads {

SimNetworkCore::SimNetworkCore(engine::Engine& engine, SimTimings timings)
    : timeline_(engine), timings_(timings) {}

void SimNetworkCore::SetFill(AdFormat format, Fill fill) {
    script_.SetFill(format, fill);
    if (fill != Fill::None) FillWaiting(format, fill);
}

void SimNetworkCore::BeginShow(AdFormat format, const std::string& placement, ShowEnded onEnd) {
    const double now = timeline_.Now();
    const bool rewarded = format == AdFormat::Rewarded;
    const double length = rewarded ? timings_.rewardedSeconds : timings_.interstitialSeconds;
    const ShowingAd& ad = script_.BeginShow(format, placement, now, now + length);
    onEnd_ = std::move(onEnd);
    const std::uint64_t serial = ad.serial;
    if (!rewarded) {
        if (timings_.closesItself)
            timeline_.After(length, [this, serial] { EndShow(serial, true); });
        return;
    }
    const bool complete = script_.TakeRewardedEnding() == RewardedEnding::Complete;
    // With the default timings a watched video ends after 5 s and a skipped one after 1 s, though
    // closableAt is 5 s on in both cases.
    const double end = complete ? timings_.rewardedSeconds : timings_.skipSeconds;
    timeline_.After(end, [this, serial, complete] { EndShow(serial, complete); });
}

bool SimNetworkCore::Dismiss() {
    const auto& showing = script_.Showing();
    if (!showing) return false;
    if (showing->format == AdFormat::Rewarded) {
        EndShow(showing->serial, false);
        return true;
    }
    // An interstitial started at 10 s with a 3 s countdown can be dismissed from 13 s; the epsilon
    // absorbs rounding.
    if (timeline_.Now() + engine::kTimeEpsilon < showing->closableAt) return false;
    EndShow(showing->serial, true);
    return true;
}

void SimNetworkCore::EndShow(std::uint64_t serial, bool completed) {
    // A copy, because script_.EndShow empties the optional that Showing refers to.
    const std::optional<ShowingAd> ad = script_.Showing();
    if (!script_.EndShow(serial) || !onEnd_) return;
    // The end's events come on the frame loop, like every other event of a network.
    timeline_.After(0, [end = onEnd_, ad = *ad, completed] { end(ad, completed); });
}

}  // namespace platform::simads
