#pragma once
// The "HomeScreen" scene: the title, the coin balance, the level PLAY starts, the big PLAY button
// with the level's load bar under it, and two rows of buttons to the meta screens (skins, spin
// wheel, daily reward, videos for coins, settings), with coloured balls bouncing behind it all.
// Each part is built by its own function, so that later additions (availability badges, effects)
// find their object by a plain name.
namespace engine {
class Engine;
}
class HomeScreen;

namespace scenes::home {

// Names of the meta screens' buttons, for whatever decorates them.
inline constexpr const char* kSkinsButton = "SkinsButton";
inline constexpr const char* kSpinButton = "SpinButton";
inline constexpr const char* kDailyButton = "DailyButton";
inline constexpr const char* kVideosButton = "VideosButton";
inline constexpr const char* kSettingsButton = "SettingsButton";

// Returns the screen's component, for whoever adds to the scene.
HomeScreen& BuildHomeScene(engine::Engine& e);

}  // namespace scenes::home
