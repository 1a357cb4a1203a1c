/*
 * Runs the daily reward screen around a stored count of available rewards, which is what both the
 * button's label and the claim go by. A routine refreshes the screen every second, raising the
 * count to one when the cooldown is reported over. A claim sets the count back to zero and adds
 * the reward to the coins; with no reward available it opens the refusal panel instead.
 */
#include "game/screens/DailyRewardScene.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/TimeManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/run/GameManager.h"
#include "game/services/Analytics.h"

namespace {

constexpr int kRefusalSound = 0;

// Expects the holder's first child to carry the Text; the result is dereferenced unchecked.
engine::ui::Text& LabelOf(engine::GameObject& holder) {
    return *holder.Child(0).GetComponent<engine::ui::Text>();
}

}  // namespace

void DailyRewardScene::OnEnabled() {
    if (PlayerData::IsDailyNotFirstTime() == 0) {
        // The first reward is ready at once; the first cooldown starts now.
        PlayerData::IsDailyNotFirstTime(1);
        PlayerData::AvilableDailyReward(1);
        PlayerData::SetTime(GameConstants::DailyRewardTimeKey, TimeManager::GetCurrentTime());
    }
    // A store that lost the cooldown's start would otherwise never offer a reward again.
    if (!PlayerData::GetTime(GameConstants::DailyRewardTimeKey).IsStored())
        PlayerData::SetTime(GameConstants::DailyRewardTimeKey, TimeManager::GetCurrentTime());
    addHapics();
}

void DailyRewardScene::OnFirstFrame() {
    // The amount comes from outside this screen, so it is held between the least and largest
    // reward before it is shown or paid.
    reward = std::clamp(GameManager::currentReward, kLeastReward, kLargestReward);
    rvtxt->text = std::to_string(reward);
    StartRoutine(Refresh());
    Analytics::Report(analytics_events::kEnterDailyScene);
}

engine::Routine DailyRewardScene::Refresh() {
    co_await engine::NextFrame{};
    for (;;) {
        ApplyUi();
        co_await engine::WaitSeconds{1};
    }
}

void DailyRewardScene::ApplyUi() {
    bool can = false;
    std::int32_t total = 0;
    const std::string text = TimeManager::GetTimeDifrance(
        can, total, GameConstants::DailyRewardTimeKey, kCooldownMinutes);
    // Capped at one so that unclaimed rewards do not pile up: a total of 3 still stores 1. When
    // nothing is due the stored count is left alone, so a waiting reward is kept.
    if (can && total >= 1) PlayerData::AvilableDailyReward(std::clamp(total, 0, 1));
    coinTxt->text = FormatAmount(PlayerData::Coins());
    auto& label = LabelOf(claimButton->Object());
    if (PlayerData::AvilableDailyReward() >= 1) {
        label.text = "CLAIM";
    } else {
        label.text = text;
        // Written on each refresh even while the panel is closed, so its waiting time is current
        // when a refused claim opens it.
        LabelOf(InsuficientPanel->Child(0)).text = "Next Reward Available In " + text;
    }
}

void DailyRewardScene::onClamButtonClick() {
    if (PlayerData::AvilableDailyReward() <= 0) {
        SoundManager::Instance->PlayOtherSound(kRefusalSound);
        haptics->FailureButton();
        InsuficientPanel->SetActive(true);
        return;
    }
    SoundManager::Instance->PlayClickSound();
    haptics->SuccessButton();
    // Cleared before the payout, so another press is refused until a refresh makes a reward
    // available again. The label follows at the next refresh, up to a second later.
    PlayerData::AvilableDailyReward(0);
    ps->Play();
    rewardImage->SetActive(false);
    PlayerData::Coins(SaturatingAdd(PlayerData::Coins(), reward));
    rvtxt->Object().SetActive(true);
    // A notification's gift is paid once; later claims of this launch pay the plain amount.
    GameManager::currentReward = 0;
    reward = kLeastReward;
}

void DailyRewardScene::OnBackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->FailureButton();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("HomeScreen");
}

void DailyRewardScene::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}
