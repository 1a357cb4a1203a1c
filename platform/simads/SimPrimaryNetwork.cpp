/*
 * Answers ad requests from a script. Loading a full-screen placement asks the script for its
 * format's fill, and the placement then becomes playable, fails after the load latency, or sits in
 * waiting_ until FillWaiting brings a fill. Playing takes it out of available_, so the next show
 * needs a new load. Banners have one loaded slot and one waiting slot instead of sets. Requests
 * are recorded before they are checked, so refused ones appear in the record too.
 */
#include "platform/simads/SimPrimaryNetwork.h"

namespace platform::simads {

using engine::ads::BannerPosition;
using engine::ads::BannerSize;

SimPrimaryNetwork::SimPrimaryNetwork(engine::Engine& engine, SimTimings timings)
    : SimNetworkCore(engine, timings) {}

// ---- privacy and start ----

void SimPrimaryNetwork::SetPrivacyConsent(engine::ads::PrivacyConsent status) {
    consent_ = status;
    calls_.consents.push_back(status);
}

void SimPrimaryNetwork::SetHardwareIdOptOut(bool optOut) {
    calls_.hardwareIdOptOuts.push_back(optOut);
}

void SimPrimaryNetwork::Initialize(const std::string& appId) {
    calls_.initialized.push_back(appId);
    // Goes through the timeline so that Initialize has returned before a listener hears of it, on
    // a later frame.
    Timeline().After(0, [this] { Events().initialized.Raise(); });
}

// ---- full-screen placements ----

AdFormat SimPrimaryNetwork::FormatOf(const std::string& placement) const {
    return Script().FormatOf(placement, AdFormat::Interstitial);
}

bool SimPrimaryNetwork::IsAdvertAvailable(const std::string& placement) const {
    return available_.contains(placement);
}

void SimPrimaryNetwork::LoadAdvert(const std::string& placement) {
    calls_.loads.push_back(placement);
    // A placement already playable or still loading is left alone, so a repeated load schedules no
    // second event.
    if (available_.contains(placement) || loading_.contains(placement)) return;
    const Fill fill = Script().FillOf(FormatOf(placement));
    if (fill == Fill::None) {
        waiting_.insert(placement);
        return;
    }
    Settle(placement, fill);
}

// A fill with no latency is playable at once; its event still comes on a later frame.
void SimPrimaryNetwork::Settle(const std::string& placement, Fill fill) {
    const bool fills = fill == Fill::Ready;
    const double latency = Timings().loadSeconds;
    // Only a ready fill takes this path. A failing one goes through loading_ even at zero latency,
    // so repeated loads are ignored until the failure has been reported.
    if (fills && latency <= 0) {
        available_.insert(placement);
        Timeline().After(0, [this, placement] { Playable(placement, true); });
        return;
    }
    loading_.insert(placement);
    Timeline().After(latency, [this, placement, fills] {
        // The sets are brought up to date before the event, so a listener may load again after a
        // failure, or play after a success, from inside its handler.
        loading_.erase(placement);
        if (fills) available_.insert(placement);
        Playable(placement, fills);
    });
}

void SimPrimaryNetwork::Playable(const std::string& placement, bool playable) {
    Events().playableStateChanged.Raise(placement, playable);
}

void SimPrimaryNetwork::PlayAdvert(const std::string& placement) {
    calls_.plays.push_back(placement);
    // A play that can't start is only recorded: it raises no event, and the placement stays
    // available if it was.
    if (!available_.contains(placement) || IsShowing()) return;
    // Used up at the start of the show, not at its end, so the next load can already be asked for
    // while this ad is on screen.
    available_.erase(placement);
    BeginShow(FormatOf(placement), placement,
              [this](const ShowingAd& ad, bool completed) { Ended(ad, completed); });
    Timeline().After(0, [this, placement] { Events().adStarted.Raise(placement); });
}

// The reward comes before the two closing events. A rewarded ad that was skipped gives no reward
// and finishes with completed false; a completed interstitial gives no reward either.
void SimPrimaryNetwork::Ended(const ShowingAd& ad, bool completed) {
    if (completed && ad.format == AdFormat::Rewarded) Events().rewarded.Raise(ad.placement);
    Events().adFinished.Raise(ad.placement, false, completed);
    Events().adEnded.Raise(ad.placement);
}

// ---- banner ----

bool SimPrimaryNetwork::IsBannerAvailable(const std::string& placement, BannerSize) const {
    return bannerLoaded_ && bannerLoaded_->placement == placement;
}

void SimPrimaryNetwork::LoadBanner(const std::string& placement, BannerSize,
                                   BannerPosition position) {
    const BannerLoad load{placement, position};
    calls_.bannerLoads.push_back(load);
    const Fill fill = Script().FillOf(AdFormat::Banner);
    if (fill == Fill::None) {
        // Only the latest request waits: it overwrites an earlier one, which then gets no event.
        bannerWaiting_ = load;
        return;
    }
    SettleBanner(load, fill);
}

void SimPrimaryNetwork::SettleBanner(const BannerLoad& load, Fill fill) {
    const bool fills = fill == Fill::Ready;
    const double latency = Timings().loadSeconds;
    if (fills && latency <= 0) {
        bannerLoaded_ = load;
        Timeline().After(0, [this, load] { Playable(load.placement, true); });
        return;
    }
    // Banners have no loading mark, so each load raises its own event and the last to succeed
    // holds the slot. A failure leaves a banner loaded earlier in place.
    Timeline().After(latency, [this, load, fills] {
        if (fills) bannerLoaded_ = load;
        Playable(load.placement, fills);
    });
}

void SimPrimaryNetwork::ShowBanner(const std::string& placement) {
    calls_.bannerShows.push_back(placement);
    if (!IsBannerAvailable(placement, BannerSize::Standard)) return;
    BannerView& view = Script().Banner();
    // Counts only the change from hidden to visible; showing a visible banner again just updates
    // its position and placement.
    if (!view.visible) Script().CountShown(AdFormat::Banner);
    view = {true, bannerLoaded_->position, placement};
}

void SimPrimaryNetwork::CloseBanner(const std::string& placement) {
    calls_.bannerCloses.push_back(placement);
    // Closing a placement other than the loaded one must not take down the banner that is up.
    if (!bannerLoaded_ || bannerLoaded_->placement != placement) return;
    bannerLoaded_.reset();
    Script().Banner().visible = false;
}

// ---- scripted fill ----

void SimPrimaryNetwork::FillWaiting(AdFormat format, Fill fill) {
    if (format == AdFormat::Banner) {
        if (bannerWaiting_) SettleBanner(*std::exchange(bannerWaiting_, std::nullopt), fill);
        return;
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (FormatOf(*it) != format) {
            ++it;
            continue;
        }
        // Copied first, because erase destroys the string the iterator points to and Settle still
        // needs it.
        const std::string placement = *it;
        it = waiting_.erase(it);
        Settle(placement, fill);
    }
}

}  // namespace platform::simads
