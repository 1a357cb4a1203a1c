#include "scenes/AdManagerObject.h"

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/services/ConfigKeys.h"
#include "game/ads/AdFileDownloader.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/ads/backupAds.h"

namespace scenes {
namespace {

namespace keys = game_config::keys;

// A value the configuration leaves out keeps the field's default.
void Take(const engine::net::Configuration& config, std::string_view key, std::string& field) {
    if (auto value = config.Value(key)) field = *value;
}

}  // namespace

void BuildAdManager(engine::Engine& e) {
    engine::GameObject& root = e.CreateObject("AdManager");
    // The coordinator comes first: its enable step looks up the three companions beside it, and
    // its first frame comes before theirs.
    auto& manager = root.AddComponent<AdManager>();
    root.AddComponent<PrimaryAdsCaller>();
    root.AddComponent<CoustomAdsScriptsByKX::backupAds>();
    root.AddComponent<CoustomAdsScriptsByKX::AdFileDownloader>();

    const engine::net::Configuration& config = e.device.config;
    Take(config, keys::kBackupIdAndroid, manager.backupId_Android);
    Take(config, keys::kBackupIdIOS, manager.backupId_IOS);
    Take(config, keys::kBackupRewardedPlacementName, manager.backupRewardedPlacementName);
    Take(config, keys::kBackupBannerPlacementName, manager.backupBannerPlacementName);
    Take(config, keys::kIosAppID, manager.iosAppID);
    Take(config, keys::kAndroidAppID, manager.androidAppID);
    Take(config, keys::kBannerPlacement, manager.BannerPlacement);
    Take(config, keys::kInterstitialPlacement, manager.InterstitialPlacement);
    Take(config, keys::kRewardedPlacement, manager.RewardedPlacement);
}

}  // namespace scenes
