/*
 * Stands in for an ad network whose full-screen ads need no load call: readiness is worked out
 * from the script at each question, not stored per placement. Initialize must come first; it
 * announces the current fills, and later ones are announced through FillWaiting. Show reports its
 * start through Tell on a later frame and its result from the callback given to BeginShow. Banners
 * do need a load, and share a single loaded flag whatever their placement. Listeners are held
 * weakly, so someone else must keep them alive.
 */
#include "platform/simads/SimSecondaryNetwork.h"

#include <utility>

namespace platform::simads {

using engine::ads::BannerPosition;
using engine::ads::SecondaryAdListener;
using engine::ads::ShowResult;

SimSecondaryNetwork::SimSecondaryNetwork(engine::Engine& engine, SimTimings timings)
    : SimNetworkCore(engine, timings) {}

AdFormat SimSecondaryNetwork::FormatOf(const std::string& placement) const {
    // Tested before the script is asked, so the script can't give the default placement another
    // format.
    if (placement == kDefaultPlacement) return AdFormat::Interstitial;
    return Script().FormatOf(placement, AdFormat::Rewarded);
}

// Calls every listener still alive, on a later frame.
template <class Call>
void SimSecondaryNetwork::Tell(Call call) {
    // The list is read when the call runs, not when it is scheduled, so a listener added in
    // between is told too.
    Timeline().After(0, [this, call = std::move(call)] {
        // Walks a copy, since a listener may add another during its call and make the vector
        // reallocate. The locked pointer keeps each listener alive until its call returns.
        for (const auto& weak : std::vector(listeners_))
            if (const auto listener = weak.lock()) call(*listener);
    });
}

// Expired entries stay in the list and are skipped; a listener added twice is told twice.
void SimSecondaryNetwork::AddListener(std::weak_ptr<SecondaryAdListener> listener) {
    listeners_.push_back(std::move(listener));
}

void SimSecondaryNetwork::Initialize(const std::string& gameId, bool testMode) {
    calls_.initialized.push_back(gameId);
    calls_.testModes.push_back(testMode);
    initialized_ = true;
    AnnounceFill(AdFormat::Interstitial, Script().FillOf(AdFormat::Interstitial));
    AnnounceFill(AdFormat::Rewarded, Script().FillOf(AdFormat::Rewarded));
}

// ---- full-screen placements ----

bool SimSecondaryNetwork::IsReady(const std::string& placement) const {
    // No placement is ready while an ad is showing; once it ends, the same placement is ready
    // again without a load if the script still says so.
    return initialized_ && !IsShowing() && Script().FillOf(FormatOf(placement)) == Fill::Ready;
}

void SimSecondaryNetwork::Show(const std::string& placement) {
    calls_.shows.push_back(placement);
    if (!IsReady(placement)) {
        // A refused show still gets a finish, with Failed after the error, so a caller waiting for
        // the end of the ad isn't left hanging.
        Tell([placement](SecondaryAdListener& l) {
            l.OnBackupAdsDidError("Placement " + placement + " is not ready to show");
            l.OnBackupAdsDidFinish(placement, ShowResult::Failed);
        });
        return;
    }
    // The result is sent directly when the show ends, without the further frame that Tell would
    // add.
    BeginShow(FormatOf(placement), placement, [this](const ShowingAd& ad, bool completed) {
        const ShowResult result = completed ? ShowResult::Finished : ShowResult::Skipped;
        for (const auto& weak : std::vector(listeners_))
            if (const auto listener = weak.lock())
                listener->OnBackupAdsDidFinish(ad.placement, result);
    });
    Tell([placement](SecondaryAdListener& l) { l.OnBackupAdsDidStart(placement); });
}

void SimSecondaryNetwork::FillWaiting(AdFormat format, Fill fill) {
    if (format == AdFormat::Banner) {
        if (bannerWaiting_) SettleBanner(*std::exchange(bannerWaiting_, std::nullopt), fill);
        return;
    }
    // A fill that arrives before Initialize needs no announcement, because Initialize asks the
    // script for the current fill itself.
    if (initialized_) AnnounceFill(format, fill);
}

void SimSecondaryNetwork::AnnounceFill(AdFormat format, Fill fill) {
    // With two rewarded placements in the script, each listener gets two ready calls in the same
    // frame.
    const std::vector<std::string> placements = format == AdFormat::Interstitial
                                                    ? std::vector<std::string>{kDefaultPlacement}
                                                    : Script().PlacementsOf(format);
    // A fill of None tells the listeners nothing.
    if (fill == Fill::Ready)
        Tell([placements](SecondaryAdListener& l) {
            for (const std::string& placement : placements) l.OnBackupAdsReady(placement);
        });
    else if (fill == Fill::Fail)
        Tell([format](SecondaryAdListener& l) {
            l.OnBackupAdsDidError(std::string("No fill for ") + FormatName(format) + " ads");
        });
}

// ---- banner ----

void SimSecondaryNetwork::LoadBanner(const std::string& placement, BannerError onError) {
    calls_.bannerLoads.push_back(placement);
    BannerWait wait{placement, std::move(onError)};
    const Fill fill = Script().FillOf(AdFormat::Banner);
    if (fill == Fill::None) {
        // A later request replaces the one waiting, whose onError is then dropped uncalled.
        bannerWaiting_ = std::move(wait);
        return;
    }
    SettleBanner(std::move(wait), fill);
}

void SimSecondaryNetwork::SettleBanner(BannerWait wait, Fill fill) {
    // With no latency the banner is loaded before LoadBanner returns. Success has no callback; it
    // shows only in IsBannerLoaded.
    if (fill == Fill::Ready && Timings().loadSeconds <= 0) {
        bannerLoaded_ = true;
        return;
    }
    Timeline().After(Timings().loadSeconds, [this, wait = std::move(wait), fill] {
        if (fill == Fill::Ready) {
            bannerLoaded_ = true;
            return;
        }
        if (wait.onError) wait.onError("Banner " + wait.placement + " failed to load: no fill");
    });
}

void SimSecondaryNetwork::SetBannerPosition(BannerPosition position) {
    calls_.bannerPositions.push_back(position);
    // A banner already up keeps its place until the next ShowBanner copies this position into the
    // view.
    bannerPosition_ = position;
}

void SimSecondaryNetwork::ShowBanner(const std::string& placement) {
    calls_.bannerShows.push_back(placement);
    if (!bannerLoaded_) return;
    BannerView& view = Script().Banner();
    if (!view.visible) Script().CountShown(AdFormat::Banner);
    view = {true, bannerPosition_, placement};
}

void SimSecondaryNetwork::HideBanner(bool destroy) {
    calls_.bannerHides.push_back(destroy);
    Script().Banner().visible = false;
    // Without destroy the banner stays loaded and can be shown again at once; with it, a new
    // LoadBanner is needed.
    if (destroy) bannerLoaded_ = false;
}

}  // namespace platform::simads
