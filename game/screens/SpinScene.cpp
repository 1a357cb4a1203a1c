#include "game/screens/SpinScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/GameConstants.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/TimeManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/screens/InsuficientSpinsUiPanel.h"
#include "game/screens/SpinWheel.h"
#include "game/services/Analytics.h"
#include "game/services/NotificationReciveChecking.h"

namespace {

constexpr int kCoinsSound = 1;
// Reminders about spins; nothing schedules them today, but they go with the last spin.
constexpr std::array<int, 4> kSpinReminderIds{9, 10, 11, 12};

engine::ui::Text& LabelOf(engine::GameObject& holder) {
    return *holder.Child(0).GetComponent<engine::ui::Text>();
}

// The count after `periods` refills: up to the cap, and never below what the player has.
std::int32_t Refilled(std::int32_t spins, std::int32_t periods) {
    const std::int32_t topped =
        std::clamp(SaturatingAdd(spins, periods), std::int32_t{0}, GameConstants::totalSpins);
    return std::max(spins, topped);
}

}  // namespace

bool SpinScene::isRvAvialable() const {
    return AdManager::Instance()->isRewardedVideoReady();
}

// ---- lifecycle ----

void SpinScene::OnEnabled() {
    if (PlayerData::IsSpinsNotFirstTime() == 0) {
        PlayerData::IsSpinsNotFirstTime(1);
        PlayerData::Spins(GameConstants::totalSpins);
        PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetCurrentTime());
    }
    // A store that lost the refill's start (but not the first-visit mark) would never refill.
    if (!PlayerData::GetTime(GameConstants::spinTimeKey).IsStored())
        PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetCurrentTime());
}

void SpinScene::OnFirstFrame() {
    StartRoutine(Refresh());
    Analytics::Report(analytics_events::kEnterSpinScene);
    AdManager::Instance()->ShowBannerAdTop();
    // The screen is about videos: ask for one now, not only when the player has asked.
    AdManager::Instance()->LoadRewardedVideoAd();
}

void SpinScene::OnAfterFrame() {
    TakeVideoReward();
}

void SpinScene::OnDisabled() {
    TakeVideoReward();
}

engine::Routine SpinScene::Refresh() {
    co_await engine::NextFrame{};
    for (;;) {
        ApplyUi();
        co_await engine::WaitSeconds{1};
    }
}

void SpinScene::TakeVideoReward() {
    auto ads = AdManager::Instance();
    if (!ads || !ads->canGiveReward()) return;
    ads->ReportRewardIsGiven();  // cleared first: a grant never repeats
    PlayerData::Spins(SaturatingAdd(PlayerData::Spins(), 1));
    if (!IsActiveAndEnabled()) return;
    ApplyUi();
    ads->LoadRewardedVideoAd();  // ready for the next time the spins run out
}

// ---- operations ----

void SpinScene::ApplyUi() {
    bool can = false;
    std::int32_t total = 0;
    const std::string text =
        TimeManager::GetTimeDifrance(can, total, GameConstants::spinTimeKey, kRefillMinutes);
    if (can && total >= 1) PlayerData::Spins(Refilled(PlayerData::Spins(), total));
    const std::int32_t spins = PlayerData::Spins();
    LabelOf(*spinsParent).text = std::to_string(spins);
    LabelOf(*coinsParent).text = FormatAmount(PlayerData::Coins());
    LabelOf(spinButton->Object()).text = spins >= 1 ? std::to_string(spins) : text;
}

void SpinScene::OnSpinButtonCLick() {
    if (PlayerData::Spins() <= 0) {
        SoundManager::Instance->PlayOtherSound(kCoinsSound);
        const bool video = isRvAvialable();
        InsuficientPanel->text->text =
            video ? "Insufficient spins,\nwatch video ad to get a spin" : "Insufficient spins";
        InsuficientPanel->watchVideoButton->Object().SetActive(video);
        InsuficientPanel->Object().SetActive(true);
        return;
    }
    SoundManager::Instance->PlayClickSound();
    spinWheel->Spin();
    ApplyUi();  // the count on screen follows the spin at once
    if (PlayerData::Spins() > 0) return;
    for (int id : kSpinReminderIds) NotificationReciveChecking::RemoveNotification(id);
    Invoke(kReviewDelay, [] { AdManager::Instance()->RequestForReview(); });
}

void SpinScene::WatchVideoButtonClick() {
    SoundManager::Instance->PlayClickSound();
    AdManager::Instance()->ShowRewardedVideoAd();
}

void SpinScene::OnBackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("HomeScreen");
}

void SpinScene::OnSpinChange(std::int32_t /*obj*/) {
    ApplyUi();
}

void SpinScene::OnCoinChange(std::int32_t /*obj*/) {
    ApplyUi();
}
