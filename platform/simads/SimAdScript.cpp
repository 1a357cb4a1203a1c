/*
 * Holds a simulated network's settings and the state of its full-screen ad. Starting a show counts
 * it and stamps it with a new serial; ending one requires that serial, so a late end cannot close
 * a newer ad.
 */
#include "platform/simads/SimAdScript.h"

#include <limits>
#include <utility>

namespace platform::simads {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "interstitial";
}

const char* FillName(Fill fill) {
    switch (fill) {
        case Fill::Ready:
            return "ready";
        case Fill::None:
            return "none";
        case Fill::Fail:
            return "fail";
    }
    return "none";
}

RewardedEnding SimAdScript::TakeRewardedEnding() {
    // Reading the ending also resets it, so a Skip applies to one video.
    return std::exchange(nextEnding_, RewardedEnding::Complete);
}

void SimAdScript::SetPlacementFormat(const std::string& placement, AdFormat format) {
    formats_[placement] = format;
}

AdFormat SimAdScript::FormatOf(const std::string& placement, AdFormat fallback) const {
    const auto it = formats_.find(placement);
    return it == formats_.end() ? fallback : it->second;
}

std::vector<std::string> SimAdScript::PlacementsOf(AdFormat format) const {
    std::vector<std::string> names;
    for (const auto& [name, f] : formats_)
        if (f == format) names.push_back(name);
    return names;
}

void SimAdScript::CountShown(AdFormat format) {
    int& count = shown_[Index(format)];
    // Stops at the largest int, since signed overflow would be undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
}

const ShowingAd& SimAdScript::BeginShow(AdFormat format, const std::string& placement, double now,
                                        double closableAt) {
    CountShown(format);
    showing_ = ShowingAd{format, placement, now, closableAt, nextSerial_++};
    return *showing_;
}

bool SimAdScript::EndShow(std::uint64_t serial) {
    // If ad 1 was dismissed and ad 2 is showing, a delayed end for serial 1 returns false and
    // leaves ad 2 alone.
    if (!showing_ || showing_->serial != serial) return false;
    showing_.reset();
    return true;
}

}  // namespace platform::simads
