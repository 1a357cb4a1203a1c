#include "game/run/CanvasController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LevelNumber.h"

namespace {

constexpr double kAdsDelay = 1.0;  // the level's ads wait until the scene has settled

}  // namespace

// ---- lifecycle ----

void CanvasController::OnEnabled() {
    // Must come first: the coin handler called next already plays a pattern through haptics.
    addHapics();
    // Draws the balance before any change event arrives. The argument is ignored, since the
    // handler reads the balance from PlayerData.
    OnCoinChange(0);
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, CanvasController::OnCoinChange));
    GameManager::RegisterOnGameOver(ENGINE_BIND(this, CanvasController::GameLoseOver));
}

void CanvasController::OnDisabled() {
    // Names the same object and method pairs as OnEnabled, so every enable is undone by its
    // disable.
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, CanvasController::OnCoinChange));
    GameManager::DeRegisterOnGameOver(ENGINE_BIND(this, CanvasController::GameLoseOver));
}

void CanvasController::OnFirstFrame() {
    StartRoutine(HudStart());
}

engine::Routine CanvasController::HudStart() {
    GameManager::isControllerOn = true;
    GameManager::isGameOver = false;
    gameComplete = CompletePanel ? CompletePanel->GetComponent<GameCompleteUIPanel>() : nullptr;
    playedLevel = LevelNumber::Current();
    LevelText->text = std::to_string(SaturatingAdd(playedLevel, 1));
    AdManager::Instance()->CBC->CloseBanner();
    co_await engine::WaitSeconds{kAdsDelay};
    auto ads = AdManager::Instance();
    ads->LoadInterstitialAd();
    ads->CBC->RequestRewardedVideo();
    ads->ShowBannerAdTop();
}

// ---- handlers ----

void CanvasController::OnCoinChange(std::int32_t /*coins*/) {
    haptics->SuccessButton();
    coinTxt->text = FormatAmount(PlayerData::Coins());
}

void CanvasController::GameLoseOver() {
    // Set before the panel is activated, because its OnEnabled reads the flag to choose the title
    // and to show or hide the reward part.
    gameComplete->isLose = true;
    CompletePanel->SetActive(true);
}

// A won level has already moved the stored level on (for the home screen's PLAY): a replay
// plays the level just played all the same.
void CanvasController::ReplayButton() {
    Navigate(&Haptics::SuccessButton, "Game",
             [this] { PlayerData::SetInt("SelectedLevel", playedLevel); });
}

// Set from the level played rather than added to the stored one, so a win that has moved the
// stored level on is not counted twice.
void CanvasController::NextButton() {
    Navigate(&Haptics::SuccessButton, "Game",
             [this] { PlayerData::SetInt("SelectedLevel", SaturatingAdd(playedLevel, 1)); });
}

void CanvasController::HomeButtonClick() {
    Navigate(&Haptics::FailureButton, "HomeScreen");
}

void CanvasController::BackButtonClick() {
    Navigate(&Haptics::FailureButton, "LevelSelection");
}

void CanvasController::PauseButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->SelectionButton();
    // Pausing clears only this flag; the engine's time is not stopped here.
    GameManager::isControllerOn = false;
}

void CanvasController::ResumeButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->SelectionButton();
    GameManager::isControllerOn = true;
}

// Click, pattern, the button's own work, a paced interstitial request, then the scene load (which
// happens at the end of the frame).
void CanvasController::Navigate(void (Haptics::*pattern)(), const char* scene,
                                const std::function<void()>& work) {
    SoundManager::Instance->PlayClickSound();
    (*haptics.*pattern)();
    // Empty for the buttons that have nothing to do beyond leaving the scene.
    if (work) work();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene(scene);
}

void CanvasController::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}
