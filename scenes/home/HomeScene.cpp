#include "scenes/home/HomeScene.h"

#include <iterator>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/motion/LeftArrowEffect.h"
#include "game/screens/HomeScreen.h"
#include "game/services/AppUpdateCall.h"
#include "scenes/HouseAdPanel.h"
#include "scenes/home/BouncingBalls.h"
#include "scenes/menu/AvailabilityBadge.h"
#include "scenes/skins/SkinPortrait.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::home {
namespace {

using engine::GameObject;
using namespace widgets;

constexpr engine::Vec2 kPlaySize{640, 220};
constexpr engine::Vec2 kMetaSize{300, 170};
constexpr float kMetaGap = 24;

void BuildHeader(engine::Engine& e, GameObject& screen, HomeScreen& home) {
    // The store checks for a newer version when home opens; RATE asks it for the review prompt.
    auto& store = home.Object().AddComponent<AppUpdateCall>();
    constexpr float kBadgeWidth = 420;
    home.coinText =
        MakeCoinBadge(e, screen, {{1, 1}, {-20 - kBadgeWidth / 2, kTopRowY}, {kBadgeWidth, 150}});
    MakeLabel(e, screen, "Title", {{0.5f, 1}, {0, -440}, {1040, 220}}, "TRESS RUN", 140, kTitle);
    MakeButton(e, screen, "RateButton", {{0, 1}, {20 + 150, kTopRowY}, {300, 150}}, "RATE US",
               kPlum, ENGINE_BIND(&store, AppUpdateCall::RequestForReview), 52);
}

// PLAY, the level it starts above it, and the load bar below it (shown once PLAY is pressed).
void BuildPlay(engine::Engine& e, GameObject& screen, HomeScreen& home) {
    home.levelText =
        MakeLabel(e, screen, "LevelText", {{0.5f, 0.5f}, {0, 190}, {700, 110}}, "", 84, kInk);
    auto& play = MakeButton(e, screen, "PlayButton", {{0.5f, 0.5f}, {0, 0}, kPlaySize}, "PLAY",
                            kPink, ENGINE_BIND(&home, HomeScreen::PlayButton), 110);
    GameObject& bar = MakePanel(e, screen, "LoadBar", {{0.5f, 0.5f}, {0, -170}, {kPlaySize.x, 44}},
                                {1, 1, 1, 0.7f});
    GameObject& fill = MakeFill(e, &bar, "Fill");
    auto& image = fill.AddComponent<engine::ui::Image>();
    image.color = kGold;
    image.rounded = true;
    image.fillAmount = 0;
    home.fill = image;
    bar.SetActive(false);
    play.BindInScene(SetActiveBinding(bar, true));
}

// Until the first level is won, an arrow beside PLAY nudges toward it: where a new player starts.
void BuildPlayArrow(engine::Engine& e, GameObject& screen) {
    if (PlayerData::GetInt("Level", 0) > 0) return;
    constexpr float kSize = 120;
    constexpr float kRest = kPlaySize.x / 2 + 24 + kSize / 2;  // clear of PLAY's right end
    GameObject& arrow =
        MakeRect(e, screen, "PlayArrow", {{0.5f, 0.5f}, {kRest + 20, 0}, {kSize, kSize}});
    arrow.AddComponent<engine::ui::Image>().sprite = ArrowPicture(Pointing::Left);
    arrow.AddComponent<LeftArrowEffect>().Xpos = kRest;
}

// The runner in the skin the player wears, left of PLAY: who is about to run.
void BuildRunner(engine::Engine& e, GameObject& screen) {
    constexpr engine::Vec2 kSize{160, 230};
    GameObject& runner = MakeRect(e, screen, "Runner",
                                  {{0.5f, 0.5f}, {-kPlaySize.x / 2 - 20 - kSize.x / 2, 20}, kSize});
    auto& picture = runner.AddComponent<engine::ui::Image>();
    picture.sprite = skins::WornSkinPortrait();
    picture.pointerTarget = false;
}

struct MetaButton {
    const char* name;
    const char* label;
    engine::Color color;
    engine::Callback<> onClick;
    const char* badgeKey = nullptr;  // the stored count its availability badge shows
};

void BuildMetaButtons(engine::Engine& e, GameObject& screen, HomeScreen& home) {
    const MetaButton buttons[] = {
        {kSkinsButton, "SKINS", kTeal, ENGINE_BIND(&home, HomeScreen::PlaySkinsButtonClick)},
        {kSpinButton, "SPIN", kGold, ENGINE_BIND(&home, HomeScreen::PlaySpinButtonClick), "spins"},
        {kDailyButton, "DAILY", kPink, ENGINE_BIND(&home, HomeScreen::OpenDailyReward),
         "AvilableDailyReward"},
        {kVideosButton, "VIDEOS", kTeal, ENGINE_BIND(&home, HomeScreen::OpenRewardedVideo)},
        {kSettingsButton, "SETTINGS", kPlum, ENGINE_BIND(&home, HomeScreen::SettingsBtnClick)},
    };
    // Three above, two below: wide enough for "SETTINGS" in a label that reads at arm's length.
    GameObject& rows = MakeRect(e, screen, "MetaButtons", {{0.5f, 0.5f}, {0, -520}, {980, 380}});
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const bool top = i < 3;
        const float column = top ? static_cast<float>(i) - 1 : static_cast<float>(i - 3) - 0.5f;
        const Place place{
            {0.5f, 0.5f}, {column * (kMetaSize.x + kMetaGap), top ? 95.0f : -95.0f}, kMetaSize};
        auto& button = MakeButton(e, rows, buttons[i].name, place, buttons[i].label,
                                  buttons[i].color, buttons[i].onClick, 48);
        if (buttons[i].badgeKey)
            menu::AddAvailabilityBadge(e, button.Object(), buttons[i].badgeKey);
    }
}

}  // namespace

HomeScreen& BuildHomeScene(engine::Engine& e) {
    BuildBouncingBalls(e);  // under the canvas: the world is drawn first
    GameObject& screen = MakeScreen(e, "HomeCanvas");
    auto& home = screen.AddComponent<HomeScreen>();
    GameObject& content = SafeArea(screen);
    BuildHeader(e, content, home);
    BuildPlay(e, content, home);
    BuildPlayArrow(e, content);
    BuildRunner(e, content);
    BuildMetaButtons(e, content, home);
    BuildHouseAdPanel(e, screen);  // last, so it covers the screen when it pops up
    return home;
}

}  // namespace scenes::home
