/*
 * Holds the run while a rewarded video is on offer, polls the ad manager after each frame for an
 * earned reward, and answers one with a delayed routine that pulses the runner's hair and requests
 * another video.
 */
#include "game/run/GameStartRVPanel.h"

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"

namespace {

constexpr double kRewardDelay = 0.5;  // lets the video close before the runner reacts

}  // namespace

void GameStartRVPanel::OnFirstFrame() {
    if (AdManager::Instance()->isRewardedVideoReady())
        GameManager::isControllerOn = false;
    else
        RvButton->SetActive(false);
}

void GameStartRVPanel::OnAfterFrame() {
    auto ads = AdManager::Instance();
    if (!ads->canGiveReward()) return;
    // Reported before the routine's half-second wait, not after it, because this poll runs again
    // on the frames in between.
    ads->ReportRewardIsGiven();
    StartRoutine(StartReward());
}

void GameStartRVPanel::MakeControllerOn() {
    GameManager::isControllerOn = true;
    RvButton->SetActive(false);
}

void GameStartRVPanel::OnRvButtonClick() {
    RvButton->SetActive(false);
    AdManager::Instance()->ShowRewardedVideoAd();
}

engine::Routine GameStartRVPanel::StartReward() {
    const engine::Ref<PlayerBehaviorController> runner =
        GetEngine().FindObjectOfType<PlayerBehaviorController>();
    co_await engine::WaitSeconds{kRewardDelay};
    // The overload without a colour reuses the runner's current one and leaves the money
    // unchanged.
    for (int i = 0; i < kBonusCollects; ++i) runner->moneyCollect();
    AdManager::Instance()->CBC->RequestRewardedVideo();
}
