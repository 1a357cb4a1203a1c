#pragma once
// Connects the coordinator to the secondary ad network: start-up with the coordinator's game id,
// the network's four callbacks, readiness and show of the default (interstitial) placement and the
// rewarded placement, and the reward flag for a rewarded video watched to the end. Its banner
// operations are for scene bindings; the coordinator shows banners through the primary network.
#include <string>

#include "engine/Component.h"
#include "engine/ads/SecondaryAdNetwork.h"

namespace CoustomAdsScriptsByKX {

class backupAds : public engine::Component, public engine::ads::SecondaryAdListener {
  public:
    // run-time state
    bool canGiveBackupReward =
        false;  // a rewarded video was watched to the end; cleared by the coordinator
    bool isBannerRequested = false;   // a banner load was started and has not failed
    bool isLastAdPositiontop = true;  // where the last banner was shown; nothing reads it

    void OnFirstFrame() override;

    // full-screen placements
    [[nodiscard]] bool isBackupinterstitialLoaded() const;
    void ShowBackupInterStitial();
    [[nodiscard]] bool isBackupRewardedVideoReady() const;
    void ShowRewardedVideo();

    // network callbacks
    void OnBackupAdsReady(const std::string& placementId) override;
    void OnBackupAdsDidStart(const std::string& placementId) override;
    void OnBackupAdsDidError(const std::string& message) override;
    void OnBackupAdsDidFinish(const std::string& placementId,
                              engine::ads::ShowResult showResult) override;

    // banner
    [[nodiscard]] bool isBackupBannerReady() const;
    void LoadBanner();
    void bannerLoadError(const std::string& message);
    void ShowBanner(bool isTop);
    void showBannerTop();
    void ShowBannerBotom();
    void destroyBanner();

  private:
    [[nodiscard]] engine::ads::SecondaryAdNetwork& Network() const;
    [[nodiscard]] static std::string RewardedPlacement();
    [[nodiscard]] static std::string BannerPlacement();
    void ShowBannerAt(engine::ads::BannerPosition position);
};

}  // namespace CoustomAdsScriptsByKX
