/*
 * Turns the stored count of completed levels into a grid of buttons. Enabling adds buttons when
 * progress has outgrown the scene's own, and the first frame then walks the containers with one
 * running index, giving each button a look by comparing that index with the count. The order
 * matters, because buttons added after the walk would keep the template's look. Cleared and active
 * buttons get a listener that carries their index, and a press stores it before the game scene is
 * loaded.
 */
#include "game/screens/LevelSelection/LevelSelection.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/screens/LevelSelection/Item.h"
#include "game/services/Analytics.h"

namespace LevelSelection {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kActiveTextY = 11;

// Also the zero-based index of the level to play: with 3 completed, levels 0, 1 and 2 are done and
// 3 is next. A missing key reads as 0, which makes the first button active.
std::int32_t CompletedLevels() {
    return PlayerData::GetInt("Level", 0);
}

engine::GameObject& ChildOf(engine::GameObject& button, Item::Child child) {
    return button.Child(child);
}

engine::ui::Text& TextOf(engine::GameObject& button) {
    auto* text = ChildOf(button, Item::kText).GetComponent<engine::ui::Text>();
    if (!text) throw engine::NullReferenceError("The level button's text child has no text.");
    return *text;
}

engine::ui::RectTransform& RectOf(engine::GameObject& o) {
    auto* rect = o.GetComponent<engine::ui::RectTransform>();
    if (!rect) throw engine::NullReferenceError(o.name + " has no rectangle.");
    return *rect;
}

}  // namespace

// ---- lifecycle ----

void LevelSelection::OnEnabled() {
    ExtendGrid(CompletedLevels());
    addHapics();
}

void LevelSelection::OnFirstFrame() {
    // A banner that fails with a standard exception is only logged, so the grid below is still
    // filled and the visit still reported.
    try {
        AdManager::Instance()->ShowBannerAdTop();
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
    FillGrid(CompletedLevels());
    Analytics::Report(analytics_events::kLevelSelectionReach);
}

// ---- operations ----

void LevelSelection::OnLevelBtnClick(Item* /*level*/, int index) {
    haptics->SuccessButton();
    clickLvl->Play();
    // Stored zero-based, so the button labelled 5 stores 4. It is written before the load so that
    // the choice is in place when the game scene starts.
    PlayerData::SetInt("SelectedLevel", index);
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene(scene_names::kGame);
}

void LevelSelection::BackBtnClick() {
    haptics->FailureButton();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene(scene_names::kHomeScreen);
}

// ---- the grid ----

// With 17 or more levels completed, the first container gets (completed - 15) more buttons, so
// that with 17 scene buttons the level to play and one locked level after it always show.
void LevelSelection::ExtendGrid(std::int32_t completed) {
    // At 16 completed nothing is added: 17 scene buttons have indexes 0 to 16, and 16 is the level
    // to play. At 20 completed, 5 copies make 22 buttons, with index 20 active and 21 locked.
    if (completed < kExtendFrom) return;
    engine::GameObject& first = pageParent->Child(0);
    const std::int32_t copies = completed - kExtensionOffset;
    for (std::int32_t i = 0; i < copies; ++i) GetEngine().Instantiate(itemPrefab, {}, &first);
}

void LevelSelection::FillGrid(std::int32_t completed) {
    // Runs on across containers instead of restarting in each. With 3 completed, indexes 0 to 2
    // are cleared, 3 is active and later ones are locked.
    std::int32_t i = 0;
    for (std::size_t c = 0; c < pageParent->ChildCount(); ++c) {
        engine::GameObject& container = pageParent->Child(c);
        for (std::size_t b = 0; b < container.ChildCount(); ++b) {
            engine::GameObject& button = container.Child(b);
            if (i < completed)
                ShowCleared(button, i);
            else if (i == completed)
                ShowActive(button, completed);
            else
                ShowLocked(button);
            ++i;
        }
    }
}

void LevelSelection::ShowCleared(engine::GameObject& button, std::int32_t index) {
    ChildOf(button, Item::kClearBg).SetActive(true);
    ChildOf(button, Item::kActiveBg).SetActive(false);
    ChildOf(button, Item::kUnActiveBg).SetActive(false);
    ChildOf(button, Item::kLockOverlay).SetActive(false);
    // Stored stars outside 0..2 (a damaged store) still pick a picture.
    const std::int32_t stars =
        std::clamp(PlayerData::GetInt("levelStars" + std::to_string(index), 0), 0, kMaxStars);
    auto* picture = ChildOf(button, Item::kStars).GetComponent<engine::ui::Image>();
    if (!picture) throw engine::NullReferenceError("The level button's stars child has no image.");
    picture->sprite = starsSprites.at(static_cast<std::size_t>(stars));
    TextOf(button).text = std::to_string(index + 1);
    ListenForClick(ChildOf(button, Item::kClearBg), button, index);
}

void LevelSelection::ShowActive(engine::GameObject& button, std::int32_t index) {
    ChildOf(button, Item::kClearBg).SetActive(false);
    engine::GameObject& active = ChildOf(button, Item::kActiveBg);
    active.SetActive(true);
    ChildOf(button, Item::kUnActiveBg).SetActive(false);
    ChildOf(button, Item::kLockOverlay).SetActive(false);
    ChildOf(button, Item::kStars).SetActive(false);

    engine::Engine& e = GetEngine();
    // Reparenting keeps the effect where it was, so the two tweens to anchored 0, 0 start from its
    // old place and the player sees it travel to this button.
    engine::ui::SetParentKeepingPlace(*btnEffect, active, e.screen);
    engine::ui::RectTransform& effect = RectOf(*btnEffect);
    e.Tweens().MoveAnchoredY(effect, 0, kSlideSeconds).Start();
    e.Tweens().MoveAnchoredX(effect, 0, kSlideSeconds).Start();
    e.Tweens()
        .MoveAnchoredY(RectOf(ChildOf(button, Item::kText)), kActiveTextY, kSlideSeconds)
        .Start();

    engine::ui::Text& text = TextOf(button);
    text.text = std::to_string(index + 1);
    text.color = engine::Color::Black();
    ListenForClick(active, button, index);
}

void LevelSelection::ShowLocked(engine::GameObject& button) {
    ChildOf(button, Item::kClearBg).SetActive(false);
    ChildOf(button, Item::kActiveBg).SetActive(false);
    ChildOf(button, Item::kUnActiveBg).SetActive(true);
    ChildOf(button, Item::kLockOverlay).SetActive(true);
    ChildOf(button, Item::kStars).SetActive(false);
    ChildOf(button, Item::kText).SetActive(false);
}

// The listener sits on the background that the button's look leaves visible. Locked buttons are
// not passed here, so they get no listener from the grid.
void LevelSelection::ListenForClick(engine::GameObject& background, engine::GameObject& button,
                                    std::int32_t index) {
    auto* click = background.GetComponent<engine::ui::Button>();
    if (!click) throw engine::NullReferenceError(background.name + " carries no button.");
    // Without this, filling the same button again would add a second listener, and one press would
    // run the handler twice.
    click->RemoveAllListeners();
    const engine::Ref<Item> item = button.GetComponent<Item>();
    click->AddListener(engine::Callback<>::Lambda(
        [this, item, index] { OnLevelBtnClick(item.Get(), index); }, this, "OnLevelBtnClick"));
}

void LevelSelection::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}

}  // namespace LevelSelection
