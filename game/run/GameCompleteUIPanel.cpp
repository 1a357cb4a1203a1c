/*
 * Sets up the result panel from isLose and the video state, then pays the reward. isLose must be
 * set before the panel is activated, because OnEnabled reads it only then. A plain collect and a
 * completed video both end in OnCollectButtonClick; the video path first waits and doubles the
 * amount.
 */
#include "game/run/GameCompleteUIPanel.h"

#include "engine/Random.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"

namespace {

constexpr int kCoinsSound = 1;
constexpr double kDoublingDelay = 0.5;  // lets the video close before the coins fly

}  // namespace

void GameCompleteUIPanel::OnEnabled() {
    if (isLose) {
        X2Panel->SetActive(false);
        TitleTxt->text = "TryAgian";
    } else {
        TitleTxt->text = "Comlete";
        X2Panel->SetActive(true);
    }
    localPanel->SetActive(true);
    // Read now: a video that becomes ready later does not change the offer.
    const bool videoReady = AdManager::Instance()->isRewardedVideoReady();
    collectButton->SetActive(!videoReady);
    RvButtons->SetActive(videoReady);
}

void GameCompleteUIPanel::OnAfterFrame() {
    auto ads = AdManager::Instance();
    if (!ads->canGiveReward()) return;
    // Acknowledged before the routine's half-second wait, because this poll runs again each frame
    // meanwhile.
    ads->ReportRewardIsGiven();
    StartRoutine(DoubleReward());
}

void GameCompleteUIPanel::SetReward(std::int32_t r) {
    reward = r;
    rewardTxt->text = "Reward :" + FormatAmount(r);
}

void GameCompleteUIPanel::OnCollectButtonClick() {
    SoundManager::Instance->PlayOtherSound(kCoinsSound);
    // The coin-change event refreshes the HUD's counter inside this write.
    PlayerData::Coins(SaturatingAdd(PlayerData::Coins(), reward));
    // Redrawn only after the credit above has used the old value; draws of 5 to 14 give 50 to 140
    // coins.
    reward = kRedrawStep * engine::Random::Range(kRedrawMin, kRedrawBound);
    X2Panel->SetActive(false);
}

void GameCompleteUIPanel::ButtonClick2X() {
    AdManager::Instance()->ShowRewardedVideoAd();
}

engine::Routine GameCompleteUIPanel::DoubleReward() {
    co_await engine::WaitSeconds{kDoublingDelay};
    // Doubled in the field itself, since OnCollectButtonClick credits whatever it holds: 50 pays
    // 100.
    reward = SaturatingMul(reward, 2);
    explosion->Play();
    OnCollectButtonClick();
}
