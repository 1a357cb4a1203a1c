#pragma once
// The single entry point through which screens ask for advertising: interstitials between screens
// (paced by the remote frequency), rewarded videos and one banner, from two networks tried in the
// order of `priority`. Screens reach it through Instance().
//
// Rewarded videos are not reported by callback: a screen that offered one polls canGiveReward()
// after each frame's updates, and when it holds calls ReportRewardIsGiven() and grants its reward
// in that same frame.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/ads/InterstitialGuard.h"
#include "game/ads/Sequence.h"
#include "game/ads/Singlton.h"

class PrimaryAdsCaller;
namespace CoustomAdsScriptsByKX {
class backupAds;
class AdFileDownloader;
}  // namespace CoustomAdsScriptsByKX

class AdManager : public CoustomAdsScriptsByKX::Singlton<AdManager> {
  public:
    // scene fields: network ids and placements (configuration entered on the scene object)
    std::string backupId;  // copied from backupId_Android when enabled
    std::string backupId_Android;
    std::string backupId_IOS;  // nothing reads it
    std::string backupRewardedPlacementName = "rewardedVideo";
    std::string backupBannerPlacementName = "Banner";
    std::string iosAppID;  // nothing reads it
    std::string androidAppID;
    std::string BannerPlacement;
    std::string InterstitialPlacement;
    std::string RewardedPlacement;

    // run-time state
    bool isInternetWorking = false;  // outcome of the latest connectivity probe
    std::array<Sequence, 2> priority{Sequence::ChartBoost, Sequence::Backup};  // slot 0 first
    engine::Ref<PrimaryAdsCaller> CBC;
    engine::Ref<CoustomAdsScriptsByKX::backupAds> backupCaller;
    engine::Ref<CoustomAdsScriptsByKX::AdFileDownloader> fd;
    std::int32_t fCount = 0;  // paced requests since the last interstitial pacing showed

    // lifecycle
    void OnEnabled() override;
    void OnFirstFrame() override;

    // rewarded video
    [[nodiscard]] bool isRewardedVideoReady() const;
    void ShowRewardedVideoAd();
    [[nodiscard]] bool canGiveReward() const;
    void ReportRewardIsGiven();
    void LoadRewardedVideoAd();

    // interstitial
    void LoadInterstitialAd();
    void ShowInterstitialAd();             // paced
    void ShowInterstitialAd(bool isMust);  // at once, whatever the pacing
    bool checkAndShowAd();
    [[nodiscard]] bool isInterstitialReady() const;

    // banner (primary network only)
    void ShowBannerAdTop();
    void ShowBannerAdBottom();
    void DestroyBanner();

    // network order
    void ChangePriority(std::int32_t chartBoostFirst);
    void Switch();

    void RequestForReview() {}  // the store's review prompt lives with the store prompts

  private:
    InterstitialGuard guard_;
    struct AdKind;  // how each network reports and shows one kind of ad
    static const AdKind kInterstitial;
    static const AdKind kRewardedVideo;
    [[nodiscard]] bool AdsSwitchedOn() const;
    [[nodiscard]] static bool ConsentAnswered();
    [[nodiscard]] bool IsReadyOn(Sequence network, const AdKind& kind) const;
    [[nodiscard]] bool AnyReady(const AdKind& kind) const;
    bool ShowFromFirstReady(const AdKind& kind);
    engine::Routine checkInternetConnection();
};
