#include "game/ads/AdManager.h"

#include <exception>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/ads/AdFileDownloader.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/ads/backupAds.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/services/ConfigKeys.h"

using CoustomAdsScriptsByKX::AdFileDownloader;
using CoustomAdsScriptsByKX::backupAds;

// ---- lifecycle ----

void AdManager::OnEnabled() {
    backupId = backupId_Android;
    CBC = GetComponent<PrimaryAdsCaller>();
    backupCaller = GetComponent<backupAds>();
    fd = GetComponent<AdFileDownloader>();
}

void AdManager::OnFirstFrame() {
    StartRoutine(checkInternetConnection());
}

// Nobody decides anything on the outcome; it is status for whoever wants to show it.
engine::Routine AdManager::checkInternetConnection() {
    namespace net = engine::net;
    while (true) {
        engine::Engine& e = GetEngine();
        const std::string& address = e.device.config.Get(game_config::keys::kProbeUrl);
        // Asked as a document, not as configuration: only an http(s) page that comes back over
        // the network says the device is online, and a local file never does.
        net::WebRequestHandle probe = e.device.Web().GetText(address, net::UrlOrigin::Document);
        co_await engine::WaitFor(probe);
        // An error status counts as an error: the page did not come back.
        isInternetWorking = !probe->Failed();
        engine::ReleaseOffFrame(e.device.Work(), std::move(probe));
        co_await engine::WaitSeconds{1};
    }
}

// ---- the network walk ----

struct AdManager::AdKind {
    bool (PrimaryAdsCaller::*primaryReady)() const;
    void (PrimaryAdsCaller::*primaryShow)();
    bool (backupAds::*backupReady)() const;
    void (backupAds::*backupShow)();
};

const AdManager::AdKind AdManager::kInterstitial{
    &PrimaryAdsCaller::IsInterstitialReady, &PrimaryAdsCaller::ShowInterstitial,
    &backupAds::isBackupinterstitialLoaded, &backupAds::ShowBackupInterStitial};
const AdManager::AdKind AdManager::kRewardedVideo{
    &PrimaryAdsCaller::IsRewardedVideoReady, &PrimaryAdsCaller::ShowRewardedVideo,
    &backupAds::isBackupRewardedVideoReady, &backupAds::ShowRewardedVideo};

bool AdManager::IsReadyOn(Sequence network, const AdKind& kind) const {
    // Any network other than ChartBoost is answered by the backup caller.
    if (network == Sequence::ChartBoost) return ((*CBC).*kind.primaryReady)();
    return ((*backupCaller).*kind.backupReady)();
}

bool AdManager::AnyReady(const AdKind& kind) const {
    return IsReadyOn(Sequence::ChartBoost, kind) || IsReadyOn(Sequence::Backup, kind);
}

// The first network in `priority` that has one ready shows it.
bool AdManager::ShowFromFirstReady(const AdKind& kind) {
    // With Backup first and only the primary ready, Backup is skipped and the primary shows. True
    // means a show call was made.
    for (const Sequence network : priority) {
        if (!IsReadyOn(network, kind)) continue;
        if (network == Sequence::ChartBoost)
            ((*CBC).*kind.primaryShow)();
        else
            ((*backupCaller).*kind.backupShow)();
        return true;
    }
    return false;
}

// ---- rewarded video ----

bool AdManager::isRewardedVideoReady() const {
    return AnyReady(kRewardedVideo);
}

void AdManager::ShowRewardedVideoAd() {
    // The fallback is the paced interstitial: it counts towards fCount and may show nothing.
    if (!ShowFromFirstReady(kRewardedVideo)) ShowInterstitialAd();
}

bool AdManager::canGiveReward() const {
    return CBC->canGiveReward || backupCaller->canGiveBackupReward;
}

void AdManager::ReportRewardIsGiven() {
    // Both flags are cleared whichever network earned the reward, since canGiveReward accepts
    // either and would otherwise hold again on the next poll.
    CBC->canGiveReward = false;
    backupCaller->canGiveBackupReward = false;
}

void AdManager::LoadRewardedVideoAd() {
    CBC->RequestRewardedVideo();
}

// ---- interstitial ----

bool AdManager::AdsSwitchedOn() const {
    // Asking has a side effect: before any settings are processed, Frequency returns 0 and starts
    // a fetch, so the request is dropped but a later one may pass.
    return fd->Frequency() != 0;
}

void AdManager::LoadInterstitialAd() {
    if (AdsSwitchedOn()) CBC->RequestInterstitial();
}

void AdManager::ShowInterstitialAd() {
    if (!AdsSwitchedOn()) return;
    if (fCount < std::numeric_limits<std::int32_t>::max()) ++fCount;
    if (fCount < fd->Frequency()) return;
    // Due by the pacing, but held back for a newcomer or right after the last one; the count
    // stays due, so the first moment the guard allows shows it.
    const double now = GetEngine().GetTime().Now();
    if (!guard_.Allows(PlayerData::GetInt("Level", 0), now)) return;
    if (checkAndShowAd()) {
        fCount = 0;
        guard_.Shown(now);
    }
}

void AdManager::ShowInterstitialAd(bool /*isMust*/) {
    // Leaves fCount as it was, so this ad does not restart the paced count.
    checkAndShowAd();
}

bool AdManager::checkAndShowAd() {
    try {
        return ShowFromFirstReady(kInterstitial);
    } catch (const std::exception& e) {
        // A throwing network ends as false, which keeps the paced count for another try.
        engine::Log::Info(std::string("ShowInterstial _") + e.what());
    }
    return false;
}

bool AdManager::isInterstitialReady() const {
    return AnyReady(kInterstitial);
}

// ---- banner ----

// No banner before the player has answered the consent question, either way (a consent stored
// before answers were recorded counts as one): the answer decides what the networks may do, and
// the question's screen is no place for an ad.
bool AdManager::ConsentAnswered() {
    return Settings::isConsentAnswered() || Settings::isCCPA_GDPR();
}

void AdManager::ShowBannerAdTop() {
    if (AdsSwitchedOn() && ConsentAnswered()) CBC->RequestShowBanner();
}

void AdManager::ShowBannerAdBottom() {
    if (AdsSwitchedOn() && ConsentAnswered()) CBC->LoadandShowBannerBottom();
}

void AdManager::DestroyBanner() {
    // Not tied to the frequency, so a banner can still be closed after ads are switched off.
    CBC->CloseBanner();
}

// ---- network order ----

void AdManager::ChangePriority(std::int32_t chartBoostFirst) {
    // Any value but 1 puts the backup network first.
    if (chartBoostFirst == 1)
        priority = {Sequence::ChartBoost, Sequence::Backup};
    else
        priority = {Sequence::Backup, Sequence::ChartBoost};
}

void AdManager::Switch() {
    std::swap(priority[0], priority[1]);
}
