#pragma once
// The primary ad network without a real one behind it: placements fill, stay empty or fail as the
// script says, after the load latency; playing one puts it on screen for its length; every event
// comes on the frame loop. It records the privacy, start-up, load and play calls for tests.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/PrimaryAdNetwork.h"
#include "platform/simads/SimNetworkCore.h"

namespace platform::simads {

class SimPrimaryNetwork : public engine::ads::PrimaryAdNetwork, public SimNetworkCore {
  public:
    struct BannerLoad {
        std::string placement;
        engine::ads::BannerPosition position;
    };
    // What the game asked of the network, in order.
    struct Calls {
        std::vector<engine::ads::PrivacyConsent> consents;
        std::vector<bool> hardwareIdOptOuts;
        std::vector<std::string> initialized;  // app ids
        std::vector<std::string> loads;
        std::vector<std::string> plays;
        std::vector<BannerLoad> bannerLoads;
        std::vector<std::string> bannerShows;
        std::vector<std::string> bannerCloses;
    };

    explicit SimPrimaryNetwork(engine::Engine& engine, SimTimings timings = {});

    [[nodiscard]] const Calls& Recorded() const { return calls_; }
    void SetSoundEnabled(bool on) { soundEnabled_ = on; }
    // Makes a placement playable at once, whatever the script (a test's shortcut).
    void MakeAvailable(const std::string& placement) { available_.insert(placement); }

    // the network's interface
    void SetPrivacyConsent(engine::ads::PrivacyConsent status) override;
    [[nodiscard]] engine::ads::PrivacyConsent GetPrivacyConsent() const override {
        return consent_;
    }
    void SetHardwareIdOptOut(bool optOut) override;
    void Initialize(const std::string& appId) override;
    [[nodiscard]] bool IsSoundEnabled() const override { return soundEnabled_; }
    [[nodiscard]] bool IsAdvertAvailable(const std::string& placement) const override;
    void LoadAdvert(const std::string& placement) override;
    void PlayAdvert(const std::string& placement) override;
    [[nodiscard]] bool IsBannerAvailable(const std::string& placement,
                                         engine::ads::BannerSize size) const override;
    void LoadBanner(const std::string& placement, engine::ads::BannerSize size,
                    engine::ads::BannerPosition position) override;
    void ShowBanner(const std::string& placement) override;
    void CloseBanner(const std::string& placement) override;

  protected:
    void FillWaiting(AdFormat format, Fill fill) override;

  private:
    [[nodiscard]] AdFormat FormatOf(const std::string& placement) const;
    void Settle(const std::string& placement, Fill fill);
    void SettleBanner(const BannerLoad& load, Fill fill);
    void Playable(const std::string& placement, bool playable);
    void Ended(const ShowingAd& ad, bool completed);

    Calls calls_;
    engine::ads::PrivacyConsent consent_ = engine::ads::PrivacyConsent::Unknown;
    bool soundEnabled_ = true;
    std::set<std::string> available_;
    std::set<std::string> loading_;  // asked for, not yet settled
    std::set<std::string> waiting_;  // asked for while their format had no fill
    std::optional<BannerLoad> bannerLoaded_;
    std::optional<BannerLoad> bannerWaiting_;
};

}  // namespace platform::simads
