#pragma once
// The secondary ad network as the game relies on it: one listener with four callbacks, a default
// (interstitial) placement and named placements that the network preloads itself, and a banner.
// Callbacks come on the frame loop, never inside the call that caused them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/BannerPosition.h"

namespace engine::ads {

// How a shown ad ended.
enum class ShowResult : std::uint8_t { Failed, Skipped, Finished };

[[nodiscard]] constexpr const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "Failed";
}

class SecondaryAdListener {
  public:
    virtual ~SecondaryAdListener() = default;
    virtual void OnBackupAdsReady(const std::string& placementId) = 0;
    virtual void OnBackupAdsDidStart(const std::string& placementId) = 0;
    virtual void OnBackupAdsDidError(const std::string& message) = 0;
    virtual void OnBackupAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class SecondaryAdNetwork {
  public:
    using BannerError = std::function<void(const std::string& message)>;

    virtual ~SecondaryAdNetwork() = default;

    // A listener that is gone by the time a callback comes is skipped.
    virtual void AddListener(std::weak_ptr<SecondaryAdListener> listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;

    // full-screen placements; the default one has no name on the game's side
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show() = 0;
    virtual void Show(const std::string& placement) = 0;

    // banner
    [[nodiscard]] virtual bool IsBannerLoaded() const = 0;
    // `onError` receives a message when loading fails.
    virtual void LoadBanner(const std::string& placement, BannerError onError) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;  // default options
    virtual void HideBanner(bool destroy) = 0;
};

}  // namespace engine::ads
