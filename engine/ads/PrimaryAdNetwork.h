#pragma once
// The primary ad network as the game relies on it: privacy settings, initialisation, full-screen
// placements (interstitial and rewarded video, told apart only by their ids) and one banner
// placement. Loading and playing return at once; what follows comes back as events, which the
// platform raises on the frame loop, never inside the call that caused them.
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/ads/BannerPosition.h"

namespace engine::ads {

enum class PrivacyConsent : std::uint8_t { Unknown, Accepted, Denied };
enum class BannerSize : std::uint8_t { Standard };

// The seven events, in the order an adapter registers for them.
struct PrimaryAdEvents {
    Event<const std::string&> adStarted;                   // placement
    Event<const std::string&, bool, bool> adFinished;      // placement, clicked, completed view
    Event<const std::string&, bool> playableStateChanged;  // placement, playable
    Event<> initialized;                                   //
    Event<const std::string&> clicked;                     // placement
    Event<const std::string&> rewarded;                    // placement
    Event<const std::string&> adEnded;                     // placement
};

class PrimaryAdNetwork {
  public:
    virtual ~PrimaryAdNetwork() = default;

    // privacy and start
    virtual void SetPrivacyConsent(PrivacyConsent status) = 0;
    [[nodiscard]] virtual PrivacyConsent GetPrivacyConsent() const = 0;
    // The option *not* to send the device's hardware identifier.
    virtual void SetHardwareIdOptOut(bool optOut) = 0;
    // An `initialized` event follows.
    virtual void Initialize(const std::string& appId) = 0;
    [[nodiscard]] virtual bool IsSoundEnabled() const = 0;

    // full-screen placements
    [[nodiscard]] virtual bool IsAdvertAvailable(const std::string& placement) const = 0;
    // Loading starts; availability follows later.
    virtual void LoadAdvert(const std::string& placement) = 0;
    // The network shows the ad; started, finished, ended (and rewarded) events follow.
    virtual void PlayAdvert(const std::string& placement) = 0;

    // banner
    [[nodiscard]] virtual bool IsBannerAvailable(const std::string& placement,
                                                 BannerSize size) const = 0;
    // A playableStateChanged event for the placement follows, with success or failure.
    virtual void LoadBanner(const std::string& placement, BannerSize size,
                            BannerPosition position) = 0;
    // Shows a loaded banner where it was placed when it was loaded.
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void CloseBanner(const std::string& placement) = 0;

    [[nodiscard]] PrimaryAdEvents& Events() { return events_; }

  private:
    PrimaryAdEvents events_;
};

}  // namespace engine::ads
