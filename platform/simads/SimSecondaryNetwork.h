#pragma once
// The secondary ad network without a real one behind it. Like its real counterpart it preloads by
// itself: once initialised, a format the script calls ready can be shown at once (and again after
// each show), one with no fill never is, and one set to fail reports an error to the listeners.
// The default placement is the interstitial; named placements are rewarded unless told otherwise.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/SecondaryAdNetwork.h"
#include "platform/simads/SimNetworkCore.h"

namespace platform::simads {

class SimSecondaryNetwork : public engine::ads::SecondaryAdNetwork, public SimNetworkCore {
  public:
    static constexpr const char* kDefaultPlacement = "video";

    struct Calls {
        std::vector<std::string> initialized;  // game ids
        std::vector<bool> testModes;
        std::vector<std::string> shows;  // placement names, the default one as kDefaultPlacement
        std::vector<std::string> bannerLoads;
        std::vector<engine::ads::BannerPosition> bannerPositions;
        std::vector<std::string> bannerShows;
        std::vector<bool> bannerHides;  // destroy flags
    };

    explicit SimSecondaryNetwork(engine::Engine& engine, SimTimings timings = {});

    [[nodiscard]] const Calls& Recorded() const { return calls_; }

    // the network's interface
    void AddListener(std::weak_ptr<engine::ads::SecondaryAdListener> listener) override;
    void Initialize(const std::string& gameId, bool testMode) override;
    [[nodiscard]] bool IsReady() const override { return IsReady(kDefaultPlacement); }
    [[nodiscard]] bool IsReady(const std::string& placement) const override;
    void Show() override { Show(kDefaultPlacement); }
    void Show(const std::string& placement) override;
    [[nodiscard]] bool IsBannerLoaded() const override { return bannerLoaded_; }
    void LoadBanner(const std::string& placement, BannerError onError) override;
    void SetBannerPosition(engine::ads::BannerPosition position) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(bool destroy) override;

  protected:
    void FillWaiting(AdFormat format, Fill fill) override;

  private:
    struct BannerWait {
        std::string placement;
        BannerError onError;
    };
    [[nodiscard]] AdFormat FormatOf(const std::string& placement) const;
    template <class Call>
    void Tell(Call call);
    void AnnounceFill(AdFormat format, Fill fill);
    void SettleBanner(BannerWait wait, Fill fill);

    Calls calls_;
    std::vector<std::weak_ptr<engine::ads::SecondaryAdListener>> listeners_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    engine::ads::BannerPosition bannerPosition_ = engine::ads::BannerPosition::BottomCenter;
    std::optional<BannerWait> bannerWaiting_;
};

}  // namespace platform::simads
