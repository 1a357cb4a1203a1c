#pragma once
// The keys of the app's configuration file. Every one of them must be present (an empty string is
// allowed where a value is unknown, such as an unused store id).
#include <array>
#include <string_view>

namespace game_config::keys {

// the app as the store knows it
inline constexpr std::string_view kApplicationIdentifier = "applicationIdentifier";
inline constexpr std::string_view kVersion = "version";
inline constexpr std::string_view kProductName = "productName";

// documents and pages
inline constexpr std::string_view kAdSettingsUrl = "adSettingsUrl";
inline constexpr std::string_view kHouseAdsUrlTalvexa = "houseAdsUrlTalvexa";
inline constexpr std::string_view kHouseAdsUrlQuorin = "houseAdsUrlQuorin";
inline constexpr std::string_view kHouseAdsUrl = "houseAdsUrl";  // every other app
inline constexpr std::string_view kTermsUrlTalvexa = "termsUrlTalvexa";
inline constexpr std::string_view kTermsUrlQuorin = "termsUrlQuorin";
inline constexpr std::string_view kTermsUrl = "termsUrl";  // every other app
inline constexpr std::string_view kProbeUrl = "probeUrl";  // the connectivity probe's page
// the latest version the (simulated) store offers; an update is offered when it is newer than ours
inline constexpr std::string_view kStoreLatestVersion = "storeLatestVersion";

// ad networks, named as the ad coordinator's scene fields
inline constexpr std::string_view kAndroidAppID = "androidAppID";
inline constexpr std::string_view kIosAppID = "iosAppID";
inline constexpr std::string_view kBannerPlacement = "BannerPlacement";
inline constexpr std::string_view kInterstitialPlacement = "InterstitialPlacement";
inline constexpr std::string_view kRewardedPlacement = "RewardedPlacement";
inline constexpr std::string_view kBackupIdAndroid = "backupId_Android";
inline constexpr std::string_view kBackupIdIOS = "backupId_IOS";
inline constexpr std::string_view kBackupRewardedPlacementName = "backupRewardedPlacementName";
inline constexpr std::string_view kBackupBannerPlacementName = "backupBannerPlacementName";

inline constexpr std::array kAll = {
    kApplicationIdentifier,
    kVersion,
    kProductName,
    kAdSettingsUrl,
    kHouseAdsUrlTalvexa,
    kHouseAdsUrlQuorin,
    kHouseAdsUrl,
    kTermsUrlTalvexa,
    kTermsUrlQuorin,
    kTermsUrl,
    kProbeUrl,
    kStoreLatestVersion,
    kAndroidAppID,
    kIosAppID,
    kBannerPlacement,
    kInterstitialPlacement,
    kRewardedPlacement,
    kBackupIdAndroid,
    kBackupIdIOS,
    kBackupRewardedPlacementName,
    kBackupBannerPlacementName,
};

}  // namespace game_config::keys
