#pragma once
// What a simulated network is told to do and what it has done: the fill of each ad format, how
// the next rewarded video ends, the ads shown so far, which placement id is which format, and the
// ad on screen (for a window to draw, and for the driver's expectations).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/BannerPosition.h"

namespace platform::simads {

enum class AdFormat : std::uint8_t { Interstitial, Rewarded, Banner };
inline constexpr std::size_t kFormatCount = 3;

// ready: a load fills (after the load latency); none: it never fills; fail: it reports a failure.
enum class Fill : std::uint8_t { Ready, None, Fail };
enum class RewardedEnding : std::uint8_t { Complete, Skip };

[[nodiscard]] const char* FormatName(AdFormat format);
[[nodiscard]] const char* FillName(Fill fill);

struct SimTimings {
    double loadSeconds = 0;          // from a load request to its fill or failure report
    double interstitialSeconds = 3;  // countdown before an interstitial can be closed
    double rewardedSeconds = 5;      // a video watched to the end
    double skipSeconds = 1;          // when a video the script skips ends
    // Headless runs have nobody to close an interstitial: it closes when its countdown ends. A
    // window sets this off and calls Dismiss() when the player clicks.
    bool closesItself = true;
};

// A full-screen ad on screen.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    double startedAt = 0;
    double closableAt = 0;  // interstitial: the countdown's end; rewarded: when it completes
    std::uint64_t serial = 0;
};

struct BannerView {
    bool visible = false;
    engine::ads::BannerPosition position = engine::ads::BannerPosition::TopCenter;
    std::string placement;
};

class SimAdScript {
  public:
    [[nodiscard]] Fill FillOf(AdFormat format) const { return fill_[Index(format)]; }
    void SetFill(AdFormat format, Fill fill) { fill_[Index(format)] = fill; }

    // Applies to the next rewarded video shown, then back to complete.
    void SetNextRewardedEnding(RewardedEnding ending) { nextEnding_ = ending; }
    [[nodiscard]] RewardedEnding TakeRewardedEnding();

    // Full-screen placements the network only knows by id; unknown ids are `fallback`.
    void SetPlacementFormat(const std::string& placement, AdFormat format);
    [[nodiscard]] AdFormat FormatOf(const std::string& placement, AdFormat fallback) const;
    [[nodiscard]] std::vector<std::string> PlacementsOf(AdFormat format) const;

    [[nodiscard]] int Shown(AdFormat format) const { return shown_[Index(format)]; }
    void CountShown(AdFormat format);

    // the ad on screen
    [[nodiscard]] const std::optional<ShowingAd>& Showing() const { return showing_; }
    const ShowingAd& BeginShow(AdFormat format, const std::string& placement, double now,
                               double closableAt);
    // Ends the show with that serial; false when it has already ended.
    bool EndShow(std::uint64_t serial);
    [[nodiscard]] const BannerView& Banner() const { return banner_; }
    [[nodiscard]] BannerView& Banner() { return banner_; }

  private:
    static std::size_t Index(AdFormat f) { return static_cast<std::size_t>(f); }

    std::array<Fill, kFormatCount> fill_{Fill::None, Fill::None, Fill::None};
    RewardedEnding nextEnding_ = RewardedEnding::Complete;
    std::map<std::string, AdFormat> formats_;
    std::array<int, kFormatCount> shown_{};
    std::optional<ShowingAd> showing_;
    std::uint64_t nextSerial_ = 1;
    BannerView banner_;
};

}  // namespace platform::simads
