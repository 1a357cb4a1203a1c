#include "game/screens/HomeScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "game/SaturatingMath.h"
#include "game/SceneNames.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/run/LevelNumber.h"

namespace {

constexpr int kHomeMusic = 0;

void Click() {
    SoundManager::Instance->PlayClickSound();
}

void PacedInterstitial() {
    AdManager::Instance()->ShowInterstitialAd();
}

}  // namespace

// ---- lifecycle ----

void HomeScreen::OnEnabled() {
    // Asked once: a player who declined, or withdrew in Settings, plays on without consent.
    if (!Settings::isCCPA_GDPR() && !Settings::isConsentAnswered())
        GetEngine().LoadScene(scene_names::kConsent);
    // Found here too: a press can come in the frame after the load, before the first frame.
    addHapics();
    if (coinText) OnCoinChange(PlayerData::Coins());
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, HomeScreen::OnCoinChange));
    ShowLevelToPlay();
}

void HomeScreen::OnDisabled() {
    // Undoes the registration made in OnEnabled, so enabling the screen again does not leave two
    // entries.
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, HomeScreen::OnCoinChange));
}

void HomeScreen::OnFirstFrame() {
    auto ads = AdManager::Instance();
    ads->ShowBannerAdTop();
    ads->LoadInterstitialAd();
    ads->CBC->RequestRewardedVideo();
    addHapics();
    SoundManager::Instance->PlayLoopSound(kHomeMusic, 1.0f);
}

// ---- buttons ----

void HomeScreen::PlayButton() {
    Click();
    haptics->SelectionButton();
    // A second press while the level loads would load it twice; the first load goes on.
    if (loading_) return;
    StartRoutine(LoadYourAsyncScene());
}

void HomeScreen::PlaySpinButtonClick() {
    Click();
    haptics->SelectionButton();
    PacedInterstitial();
    GetEngine().LoadScene(scene_names::kSpin);
}

void HomeScreen::PlaySkinsButtonClick() {
    haptics->SelectionButton();
    Click();
    PacedInterstitial();
    GetEngine().LoadScene(scene_names::kSkinSelection);
}

void HomeScreen::SettingsBtnClick() {
    Click();
    haptics->SelectionButton();
    GetEngine().LoadScene(scene_names::kSettings);
}

void HomeScreen::OpenDailyReward() {
    Click();
    haptics->SelectionButton();
    PacedInterstitial();
    GetEngine().LoadScene(scene_names::kDailyReward);
}

void HomeScreen::OpenRewardedVideo() {
    Click();
    haptics->SelectionButton();
    GetEngine().LoadScene(scene_names::kRewardedVideo);
}

// ---- the level's background load ----

engine::Routine HomeScreen::LoadYourAsyncScene() {
    // Also the mark PlayButton tests to refuse a second load; nothing in this class clears it
    // again.
    loading_ = GetEngine().LoadSceneAsync(scene_names::kGame);
    // Has to come before the wait below: it keeps the level from taking over while the
    // interstitial is requested and the bar fills.
    loading_->allowSceneActivation = false;
    PacedInterstitial();
    // Progress stops at 0.9 while activation is held back, so waiting for 1 would never end. The
    // bar is only written below that value, and a load already there skips the loop.
    while (loading_->progress < kHeldBackProgress) {
        fill->fillAmount = loading_->progress;
        co_await engine::NextFrame{};
    }
    loading_->allowSceneActivation = true;
}

// ---- what the screen shows ----

void HomeScreen::OnCoinChange(std::int32_t /*coins*/) {
    // Reads the balance from the store and ignores the argument, so the direct call and the event
    // show the same figure.
    if (coinText) coinText->text = FormatAmount(PlayerData::Coins());
}

// PLAY starts the selected level (the one after the last won, or the one chosen in level
// selection), shown counting from 1 as the level HUD shows it.
void HomeScreen::ShowLevelToPlay() {
    if (!levelText) return;
    levelText->text = "LEVEL " + std::to_string(SaturatingAdd(LevelNumber::Current(), 1));
}

void HomeScreen::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}
