#pragma once
// Connects the coordinator to the primary ad network: privacy settings and start-up, three
// placements (interstitial, rewarded video, banner), a banner load-and-show loop that runs until a
// banner is on screen, and the reward flag raised when the network reports a completed rewarded
// view. The coordinator holds it as `CBC`; the level screens and the home screen call it too.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ads/PrimaryAdNetwork.h"

class PrimaryAdsCaller : public engine::Component {
  public:
    // ids, replaced on the first frame by the coordinator's configuration
    std::string appID;
    std::string BannerPId = "Banner_Default";
    std::string InterstitialPId = "Interstitial_Default";
    std::string RVPId = "Rewarded_Default";

    // run-time state
    bool BannnerRequested = false;  // asked for a banner, the network has not reported on it yet
    bool isRequestRunning = false;  // a load-and-show routine runs
    bool canGiveReward = false;     // a rewarded view completed; cleared by the coordinator

    // lifecycle
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Tells the network the stored consent answer; the consent screen and the settings panel
    // call it again when the player agrees or withdraws.
    void ReportPrivacyConsent();

    // full-screen placements
    [[nodiscard]] bool isAdvertAvailable(const std::string& placementID) const;
    [[nodiscard]] bool IsInterstitialReady() const;
    void RequestInterstitial();
    void ShowInterstitial();
    [[nodiscard]] bool IsRewardedVideoReady() const;
    void RequestRewardedVideo();
    void ShowRewardedVideo();

    // banner
    void RequestShowBanner();
    void LoadandShowBannerBottom();
    engine::Routine LoadAndShowbanner(engine::ads::BannerPosition adPosition);
    void LoadBanner(engine::ads::BannerPosition adPosition);
    void LoadBannerTop();
    void LoadBannerBottom();
    [[nodiscard]] bool isBannerLoaded() const;
    void ShowBanner();
    void CloseBanner();

    // network events
    void initializeEventHandlers();

  private:
    [[nodiscard]] engine::ads::PrimaryAdNetwork& Network() const;
    void LoadUnlessAvailable(const std::string& placementID);
    void PlayIfAvailable(const std::string& placementID);
    void StartBannerLoop(engine::ads::BannerPosition adPosition);
    void ForEachHandler(bool registering);

    void OnAdStarted(const std::string& placement);
    void OnAdFinished(const std::string& placement, bool clicked, bool completedView);
    void OnAdPlayableChanged(const std::string& placement, bool playable);
    void OnInitialized();
    void OnAdClicked(const std::string& placement);
    void OnAdRewarded(const std::string& placement);
    void OnAdEnded(const std::string& placement);

    bool handlersRegistered_ = false;
    bool bannerWanted_ = false;  // a screen asked for the banner and none has closed it since
};
