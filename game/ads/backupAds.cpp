/*
 * Adapts the secondary ad network to the coordinator. The first frame registers this object as
 * listener and then initializes the network; after that, readiness is polled at each call, not
 * remembered from callbacks. Placement names are read from AdManager when needed. A finished
 * rewarded video raises canGiveBackupReward, while banner loading is guarded by isBannerRequested.
 */
#include "game/ads/backupAds.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "game/ads/AdManager.h"

using engine::BoolText;
using engine::Log;
using engine::ads::BannerPosition;

namespace CoustomAdsScriptsByKX {

// ---- lifecycle ----

void backupAds::OnFirstFrame() {
    engine::ads::SecondaryAdNetwork& network = Network();
    // The network keeps a weak reference: a destroyed adapter simply hears nothing more.
    network.AddListener(std::shared_ptr<engine::ads::SecondaryAdListener>(SharedFromThis(), this));
    // Comes after AddListener so that callbacks raised during start-up already find a listener.
    network.Initialize(AdManager::Instance()->backupId, false);
}

engine::ads::SecondaryAdNetwork& backupAds::Network() const {
    return GetEngine().device.ads.Secondary();
}

// Looked up at each call, so a changed coordinator field takes effect at once. A coordinator must
// exist, as reading through an empty reference raises an error.
std::string backupAds::RewardedPlacement() {
    return AdManager::Instance()->backupRewardedPlacementName;
}

std::string backupAds::BannerPlacement() {
    return AdManager::Instance()->backupBannerPlacementName;
}

// ---- full-screen placements ----

bool backupAds::isBackupinterstitialLoaded() const {
    // No placement is named here, so the network answers for its default one; the rewarded check
    // below names its own.
    return Network().IsReady();
}

void backupAds::ShowBackupInterStitial() {
    if (isBackupinterstitialLoaded()) Network().Show();
}

bool backupAds::isBackupRewardedVideoReady() const {
    return Network().IsReady(RewardedPlacement());
}

void backupAds::ShowRewardedVideo() {
    if (isBackupRewardedVideoReady()) Network().Show(RewardedPlacement());
}

// ---- network callbacks ----

void backupAds::OnBackupAdsReady(const std::string& /*placementId*/) {}
// Nothing is done on these three reports, since readiness is asked for directly through IsReady.
void backupAds::OnBackupAdsDidStart(const std::string& /*placementId*/) {}
void backupAds::OnBackupAdsDidError(const std::string& /*message*/) {}

void backupAds::OnBackupAdsDidFinish(const std::string& placementId,
                                     engine::ads::ShowResult showResult) {
    // Both tests matter: a skipped video earns nothing, and neither does a finished ad from
    // another placement, such as the interstitial.
    if (showResult == engine::ads::ShowResult::Finished && placementId == RewardedPlacement())
        canGiveBackupReward = true;
}

// ---- banner ----

bool backupAds::isBackupBannerReady() const {
    return Network().IsBannerLoaded();
}

void backupAds::LoadBanner() {
    if (isBackupBannerReady() || isBannerRequested) return;
    isBannerRequested = true;
    // The callback may run after this component is gone. It therefore captures a Ref, which is
    // tested before use, and not the bare pointer.
    engine::Ref<backupAds> self(this);
    Network().LoadBanner(BannerPlacement(), [self](const std::string& message) {
        if (backupAds* adapter = self.Get()) adapter->bannerLoadError(message);
    });
}

void backupAds::bannerLoadError(const std::string& message) {
    // Lowering the flag lets a later LoadBanner call try again; nothing here retries by itself.
    isBannerRequested = false;
    Log::Info("bannerLoadError " + message);
}

void backupAds::ShowBanner(bool isTop) {
    if (isTop)
        showBannerTop();
    else
        ShowBannerBotom();
}

void backupAds::showBannerTop() {
    ShowBannerAt(BannerPosition::TopCenter);
}

void backupAds::ShowBannerBotom() {
    ShowBannerAt(BannerPosition::BottomCenter);
}

// Without a loaded banner this only logs, and isLastAdPositiontop keeps its old value. The
// position is set before the show call so that the banner appears in the right place.
void backupAds::ShowBannerAt(BannerPosition position) {
    Log::Error(std::string("banner ready") + BoolText(isBackupBannerReady()));
    if (isBackupBannerReady()) {
        isLastAdPositiontop = position == BannerPosition::TopCenter;
        Network().SetBannerPosition(position);
        Network().ShowBanner(BannerPlacement());
    }
    Log::Error(std::string("Baner show") + BoolText(isBackupBannerReady()));
}

void backupAds::destroyBanner() {
    Network().HideBanner(true);
    Log::Error("Baner show dddd");
}

}  // namespace CoustomAdsScriptsByKX
