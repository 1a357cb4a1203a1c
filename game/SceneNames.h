#pragma once
// The names the screens are loaded by (exact strings passed to the scene loader).
namespace scene_names {

inline constexpr const char* kHomeScreen = "HomeScreen";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kLevelSelection = "LevelSelection";
inline constexpr const char* kSkinSelection = "SkinSelection";
inline constexpr const char* kSettings = "SettingsScene";
inline constexpr const char* kDailyReward = "DailyReward";
inline constexpr const char* kSpin = "Spin";
inline constexpr const char* kRewardedVideo = "RewardedVideo";
inline constexpr const char* kConsent = "CCPAScene";
// Scenes of this build whose names nothing outside it relies on.
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kTracking = "ATTScene";
inline constexpr const char* kPrivacyPolicy = "PrivacyPolicyScene";

}  // namespace scene_names
