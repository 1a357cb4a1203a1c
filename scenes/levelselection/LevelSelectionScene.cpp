/*
 * Assembles the level selection screen: a scroll view with the level buttons, the highlight, the
 * LevelSelection component, the title bar and the toast. BuildLevelButton serves twice, for the
 * buttons made with the scene and, through LevelButtonTemplate, for those the component makes
 * later. Creation order carries meaning here, both for which component runs first and for what is
 * drawn on top.
 */
#include "scenes/levelselection/LevelSelectionScene.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/CoinBalance.h"
#include "game/screens/LevelSelection/Item.h"
#include "game/screens/LevelSelection/LevelSelection.h"
#include "game/screens/LevelSelection/Page.h"
#include "scenes/levelselection/LevelGrid.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Toast.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::levelselection {
namespace {

using engine::GameObject;
using namespace widgets;

// Smaller than LevelGrid's default cell of 220, which leaves 220 - 196 = 24 pixels between
// neighbouring buttons.
constexpr float kButton = 196;
constexpr engine::Color kLocked{0.72f, 0.72f, 0.8f, 1};

// A clickable background gets its Button with no action bound; the locked one has its action added
// by BuildLevelButton.
GameObject& Background(engine::Engine& e, GameObject& button, const char* name, engine::Color color,
                       bool clickable) {
    GameObject& bg = MakePanel(e, button, name, {{0.5f, 0.5f}, {}, {kButton, kButton}}, color);
    if (clickable) bg.AddComponent<engine::ui::Button>();
    return bg;
}

// One level button: the six children in their fixed order (see LevelSelection::Item).
GameObject& BuildLevelButton(engine::Engine& e, GameObject* parent) {
    // Each button starts at the same spot under the top edge; LevelGrid moves it to its row and
    // column.
    GameObject& button = MakeRect(e, *parent, "LevelButton", {{0.5f, 1}, {}, {kButton, kButton}});
    button.AddComponent<LevelSelection::Item>();
    Background(e, button, "levelClearBg", kTeal, true);
    Background(e, button, "levelActiveBg", kGold, true);
    // A locked level answers a press too: it says how to open it.
    Background(e, button, "levelUnActiveBg", kLocked, true)
        .GetComponent<engine::ui::Button>()
        ->BindInScene(engine::Callback<>::Lambda(
            [] {
                // The lambda captures nothing, so it asks for the current engine when pressed
                // instead of keeping a reference from build time.
                engine::Engine& engine = engine::Engine::Current();
                SoundManager::Instance->PlayClickSound();
                if (Toast* toast = FindToast(engine))
                    toast->Show("LOCKED\nWin the level before it to open it.");
            },
            nullptr, "ShowLockedLevel"));
    // The number, the padlock and the stars lie over the backgrounds, which are the buttons: a
    // press on them is a press on the level.
    MakeLabel(e, button, "levelText", {{0.5f, 0.5f}, {0, 24}, {kButton, 100}}, "", 76)
        .pointerTarget = false;
    auto& lock = MakeRect(e, button, "levelLockOverlay", {{0.5f, 0.5f}, {}, {96, 96}})
                     .AddComponent<engine::ui::Image>();
    lock.sprite = PadlockPicture();
    lock.pointerTarget = false;
    // Centred 56 below the middle and 66 tall, the stars span 23 to 89 below it, inside the
    // button's lower edge at 98.
    auto& stars = MakeRect(e, button, "levelStars", {{0.5f, 0.5f}, {0, -56}, {132, 66}})
                      .AddComponent<engine::ui::Image>();
    stars.sprite = StarsPicture(0);
    stars.pointerTarget = false;
    return button;
}

// Wraps the builder as a prefab, so a button made at run time has the same children in the same
// order as those built with the scene.
engine::Template LevelButtonTemplate() {
    return {[](engine::Engine& e, GameObject* parent) -> GameObject& {
        return BuildLevelButton(e, parent);
    }};
}

void BuildTitleBar(engine::Engine& e, GameObject& screen,
                   LevelSelection::LevelSelection& screenComponent) {
    MakeButton(e, screen, "BackButton", {{0, 1}, {150, kTopRowY}, {260, 150}}, "BACK", kPlum,
               ENGINE_BIND(&screenComponent, LevelSelection::LevelSelection::BackBtnClick), 56);
    MakeLabel(e, screen, "Title", {{0.5f, 1}, {-20, kTopRowY}, {440, 140}}, "LEVELS", 90, kTitle);
    // Anchored to the right edge, the badge has its centre at -20 - 300 / 2 = -170, which keeps a
    // margin of 20 beside it.
    constexpr float kBadgeWidth = 300;
    MakeCoinBadge(e, screen, {{1, 1}, {-20 - kBadgeWidth / 2, kTopRowY}, {kBadgeWidth, 140}})
        .Object()
        .AddComponent<CoinBalance>();
}

// The scrolling grid; returns the parent of its containers.
GameObject& BuildGrid(engine::Engine& e, GameObject& screen) {
    GameObject& view = MakeRect(e, screen, "LevelsView", {{0.5f, 0.5f}, {0, -170}, {940, 1340}});
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.horizontal = false;
    // Starts with no height, since LevelGrid sets it from the number of rows. The pivot on the top
    // edge makes it grow downward, so the first row stays at the top.
    GameObject& pages = MakeRect(e, view, "Pages", {{0.5f, 1}, {}, {900, 0}});
    auto& content = *pages.GetComponent<engine::ui::RectTransform>();
    content.pivot = {0.5f, 1};
    scroll.content = content;
    GameObject& page = MakeFill(e, &pages, "Page");
    // With LevelGrid's default of 4 columns, 17 buttons fill four rows and leave one button in a
    // fifth.
    for (int i = 0; i < kSceneButtons; ++i) BuildLevelButton(e, &page);
    page.AddComponent<LevelSelection::Page>();
    auto& grid = page.AddComponent<LevelGrid>();
    grid.content = content;
    return pages;
}

}  // namespace

void BuildLevelSelectionScene(engine::Engine& e) {
    GameObject& screen = SafeArea(MakeScreen(e, "LevelSelectionCanvas"));
    GameObject& pages = BuildGrid(e, screen);
    // Created after the grid, so it is drawn over the buttons; being translucent, it leaves them
    // readable. At 236 it reaches (236 - 196) / 2 = 20 beyond a button on each side.
    GameObject& effect =
        MakePanel(e, screen, "btnEffect", {{0.5f, 0.5f}, {0, 600}, {236, 236}}, {1, 1, 1, 0.45f});
    // Made last, so that the grid is laid out before this fills it.
    GameObject& holder = e.CreateObject("LevelSelection", &screen);
    auto& levels = holder.AddComponent<LevelSelection::LevelSelection>();
    levels.pageParent = pages;
    levels.btnEffect = effect;
    levels.itemPrefab = LevelButtonTemplate();
    // Each index equals the number passed to StarsPicture, so the order of this list matters.
    levels.starsSprites = {StarsPicture(0), StarsPicture(1), StarsPicture(2)};
    auto& click = holder.AddComponent<engine::AudioSource>();
    click.clip = engine::MakeClip("click_pop", 0.15f);
    levels.clickLvl = click;
    // The back button is bound to levels, so the title bar can only be built once that component
    // exists.
    BuildTitleBar(e, screen, levels);
    // Made last so that its message is drawn over everything else on the screen.
    MakeToast(e, screen);
}

}  // namespace scenes::levelselection
