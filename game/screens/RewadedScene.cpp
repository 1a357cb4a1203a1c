/*
 * Pays coins for watched videos. A press only starts a video; the payment comes later, when
 * TakeVideoReward finds that the ad manager has a reward to give. Separately, a routine polls once
 * a second whether a video is ready and swaps the watch button with the notice.
 */
#include "game/screens/RewadedScene.h"

#include "engine/Engine.h"
#include "engine/Event.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/services/Analytics.h"

void RewadedScene::OnEnabled() {
    // Has to come first, because OnCoinChange uses haptics at once.
    addHapics();
    OnCoinChange(0);
    Fill->fillAmount = 0;
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, RewadedScene::OnCoinChange));
}

void RewadedScene::OnDisabled() {
    // A reward that arrived since the last check is paid while the coin callback is still
    // registered.
    TakeVideoReward();
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, RewadedScene::OnCoinChange));
}

void RewadedScene::OnFirstFrame() {
    StartRoutine(Check());
    Analytics::Report(analytics_events::kRewardedVideoScene);
    AdManager::Instance()->ShowBannerAdTop();
    // The screen is about videos: ask for one now, not only when the player has asked.
    AdManager::Instance()->LoadRewardedVideoAd();
}

void RewadedScene::OnAfterFrame() {
    TakeVideoReward();
}

engine::Routine RewadedScene::Check() {
    co_await engine::NextFrame{};
    for (;;) {
        const bool ready = AdManager::Instance()->isRewardedVideoReady();
        RewardedVideoButton->Object().SetActive(ready);
        adNotLoaded->SetActive(!ready);
        co_await engine::WaitSeconds{1};
    }
}

void RewadedScene::TakeVideoReward() {
    auto ads = AdManager::Instance();
    if (!ads || !ads->canGiveReward()) return;
    ads->ReportRewardIsGiven();  // cleared first: a grant never repeats
    if (IsActiveAndEnabled()) ps->Play();
    // videoCount is the number already paid in this cycle: at 2, this video pays 50 * 2 + 50 = 150
    // and the count becomes 3.
    const std::int32_t pay = kStep * videoCount + kStep;
    PlayerData::Coins(SaturatingAdd(PlayerData::Coins(), pay));
    ++videoCount;
    Fill->fillAmount = amt * static_cast<float>(videoCount);
    // Reset only after the fill is set, so the bar keeps showing the fifth video until the next
    // one takes it back to one step.
    if (videoCount == kCycle) videoCount = 0;
    if (IsActiveAndEnabled()) ads->LoadRewardedVideoAd();  // the next one
}

void RewadedScene::OnWatchVideoButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->SelectionButton();
    RewardedVideoButton->Object().SetActive(false);
    AdManager::Instance()->ShowRewardedVideoAd();
}

void RewadedScene::OnBackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->FailureButton();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("HomeScreen");
}

void RewadedScene::OnCoinChange(std::int32_t /*i*/) {
    if (haptics->IsActiveAndEnabled()) haptics->SuccessButton();
    coinsText->text = FormatAmount(PlayerData::Coins());
}

void RewadedScene::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}
