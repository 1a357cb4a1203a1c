// The simulated ad networks in scripts: installed before the first scene loads (both networks
// start with no fill), `ads NET FORMAT ready|none|fail` sets how a format fills,
// `ads NET rewarded complete|skip` how the next shown video ends, `expect ads-shown NET FORMAT N`
// counts the ads shown, and the "ads" section of `dump` shows the networks and the coordinator.
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/ScenarioContext.h"
#include "game/services/ConfigKeys.h"
#include "game/ads/AdFileDownloader.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/ads/TrimmedText.h"
#include "game/ads/backupAds.h"
#include "platform/simads/SimAds.h"

namespace app {
namespace {

namespace keys = game_config::keys;
using platform::simads::AdFormat;
using platform::simads::Fill;
using platform::simads::SimNetworkCore;

// Kept in the scenario context so that the launch step, the verbs and the dump share the same
// networks. It is empty until InstallNetworks has run.
struct SimAdsState {
    std::optional<platform::simads::SimAds> ads;
};

// The order of the words matters in both lists: Network() takes index 0 as the primary network,
// and a format's index is cast straight to AdFormat. A word added or moved here must match them.
constexpr const char* kNetworks = "primary|secondary";
constexpr const char* kFormats = "interstitial|rewarded|banner";

// The placement ids the simulated networks must tell apart, as the scene object gets them.
void NamePlacements(ScenarioContext& c, platform::simads::SimAds& ads) {
    // The ids come from the device's configuration and are trimmed before they are registered. A
    // key without a value is skipped, so that placement gets no format here.
    const auto name = [&](std::string_view key, SimNetworkCore& net, AdFormat format) {
        if (auto id = c.engine.device.config.Value(key))
            net.Script().SetPlacementFormat(TrimmedText(*id), format);
    };
    name(keys::kInterstitialPlacement, ads.primary, AdFormat::Interstitial);
    name(keys::kRewardedPlacement, ads.primary, AdFormat::Rewarded);
    name(keys::kBackupRewardedPlacementName, ads.secondary, AdFormat::Rewarded);
}

// The networks must be stored before their placements are named, because NamePlacements writes
// into the scripts of the stored objects.
void InstallNetworks(ScenarioContext& c) {
    auto& state = c.State<SimAdsState>();
    state.ads.emplace(platform::simads::InstallSimulatedAds(c.engine));
    NamePlacements(c, *state.ads);
}

// Reads the optional without a check, so it may run only after InstallNetworks. Script lines meet
// this because launch steps run before the first scene loads and these calls sit inside actions,
// not in the parsers.
SimNetworkCore& Network(ScenarioContext& c, std::size_t which) {
    platform::simads::SimAds& ads = *c.State<SimAdsState>().ads;
    if (which == 0) return ads.primary;
    return ads.secondary;
}

// The words are all read while parsing, so a bad one stops the script before it starts. The
// returned action captures only the network index and enum values, and looks the network up when
// it runs.
Action Ads(const ScriptArgs& args) {
    args.Count(3, 3, "NET FORMAT ready|none|fail  or  NET rewarded complete|skip");
    const std::size_t net = args.Choice(0, kNetworks);
    const auto format = static_cast<AdFormat>(args.Choice(1, kFormats));
    // Only a rewarded video has an ending to choose, so its third word comes from a longer list.
    // Indexes 0 to 2 are fills and are cast to Fill; 3 and 4 are endings. `ads secondary rewarded
    // skip` gives network 1 and index 4, so it sets the next ending to Skip and leaves the fill
    // alone.
    if (format == AdFormat::Rewarded) {
        const std::size_t state = args.Choice(2, "ready|none|fail|complete|skip");
        if (state >= 3) {
            const auto ending = state == 3 ? platform::simads::RewardedEnding::Complete
                                           : platform::simads::RewardedEnding::Skip;
            return [net, ending](ScenarioContext& c) {
                Network(c, net).Script().SetNextRewardedEnding(ending);
            };
        }
        return [net, fill = static_cast<Fill>(state)](ScenarioContext& c) {
            Network(c, net).SetFill(AdFormat::Rewarded, fill);
        };
    }
    const auto fill = static_cast<Fill>(args.Choice(2, "ready|none|fail"));
    return [net, format, fill](ScenarioContext& c) { Network(c, net).SetFill(format, fill); };
}

// The upper bound on N is the largest int, so the cast cannot change the value. The count must
// match exactly: with 3 shown, an expected 2 does not hold.
Check ExpectShown(const ScriptArgs& args) {
    args.Count(3, 3, "NET FORMAT N");
    const std::size_t net = args.Choice(0, kNetworks);
    const auto format = static_cast<AdFormat>(args.Choice(1, kFormats));
    const auto wanted = static_cast<int>(args.Integer(2, 0, std::numeric_limits<int>::max()));
    return [net, format, wanted](ScenarioContext& c) {
        const int shown = Network(c, net).Script().Shown(format);
        return ExpectResult{shown == wanted,
                            fmt::format("{} {} ad(s) shown", shown, FormatName(format))};
    };
}

// The three formats are always present, while "showing" and "banner" appear only when an ad is up
// or a banner is visible. A reader of the dump must treat those two keys as optional.
nlohmann::json NetworkState(const SimNetworkCore& net) {
    const platform::simads::SimAdScript& script = net.Script();
    nlohmann::json state = nlohmann::json::object();
    for (const AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        state[FormatName(f)] = {{"fill", FillName(script.FillOf(f))}, {"shown", script.Shown(f)}};
    if (const auto& ad = script.Showing())
        state["showing"] = {{"format", FormatName(ad->format)}, {"placement", ad->placement}};
    const platform::simads::BannerView& banner = script.Banner();
    if (banner.visible) state["banner"] = engine::ads::BannerPositionName(banner.position);
    return state;
}

// Read without Instance(): a dump must not change which coordinator survives.
nlohmann::json CoordinatorState(ScenarioContext& c) {
    // A scene without a coordinator is dumped as JSON null, not as an error.
    const AdManager* manager = c.engine.FindObjectOfType<AdManager>();
    if (manager == nullptr) return nullptr;
    nlohmann::json state = {
        {"fCount", manager->fCount},
        {"primaryFirst", manager->priority[0] == Sequence::ChartBoost},
        {"isInternetWorking", manager->isInternetWorking},
    };
    // The keys from here on depend on what the coordinator refers to: an unset reference leaves
    // its key out. "settings" has a third form, null, when the settings object exists but its
    // checkFreq is off.
    if (const auto* fd = manager->fd.Get())
        state["settings"] = fd->checkFreq ? nlohmann::json(fd->freq) : nlohmann::json();
    if (const auto* cbc = manager->CBC.Get()) state["primaryReward"] = cbc->canGiveReward;
    if (const auto* backup = manager->backupCaller.Get())
        state["secondaryReward"] = backup->canGiveBackupReward;
    return state;
}

nlohmann::json AdsState(ScenarioContext& c) {
    const auto& ads = c.State<SimAdsState>().ads;
    // Unlike Network(), this accepts networks that are not installed and shows the section as
    // null.
    if (!ads) return nullptr;
    return {{"primary", NetworkState(ads->primary)},
            {"secondary", NetworkState(ads->secondary)},
            {"coordinator", CoordinatorState(c)}};
}

// The name "ads" can be used three times because launch steps, verbs and dump sections are kept in
// separate registries.
const Registration<LaunchStep> kInstall{"ads", {InstallNetworks}};
const Registration<VerbSpec> kAds{"ads", {Ads}};
const Registration<ExpectSpec> kExpectShown{"ads-shown", {ExpectShown}};
const Registration<DumpSection> kAdsDump{"ads", {AdsState}};

}  // namespace
}  // namespace app
