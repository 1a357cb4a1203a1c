/*
 * Handles the win event in two stages that share `played`. CompleteWin runs at once: it copies the
 * money into the canvas controller as the score, fills the score texts and the reward, and stores
 * the stars. It also schedules LevelComplete, which later writes the progress and opens the panel.
 * The handler is registered only while the component is enabled.
 */
#include "game/run/ScoreUpdate.h"

#include <algorithm>

#include "engine/Event.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/run/CanvasController.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LevelNumber.h"
#include "game/services/Analytics.h"

namespace {

constexpr float kRewardShare = 0.2f;
constexpr std::int32_t kCompletedDefault = 0;

}  // namespace

void ScoreUpdate::OnEnabled() {
    played = LevelNumber::Current();
    GameManager::RegisterOnGameWin(ENGINE_BIND(this, ScoreUpdate::CompleteWin));
}

void ScoreUpdate::OnDisabled() {
    GameManager::DeRegisterOnGameWin(ENGINE_BIND(this, ScoreUpdate::CompleteWin));
}

void ScoreUpdate::CompleteWin() {
    cc->score = GameManager::CurrentMoney;
    const std::int32_t score = cc->score;
    cc->scoreText->text = std::to_string(score);
    cc->LevelPanelscoreText->text = "Score : " + FormatAmount(score);
    cc->gameCompleteUIPanel()->SetReward(RewardFor(score, coinsPerPoint));
    Invoke(kLevelCompleteDelay, [this] { LevelComplete(); });
    // Read again at the win, because both the stars key below and the delayed LevelComplete depend
    // on it.
    played = LevelNumber::Current();
    PlayerData::SetInt(StarsKey(played), StarsFor(GameManager::welthStatus));
}

void ScoreUpdate::LevelComplete() {
    // With nothing stored this is 0, so winning level 0 stores 1. With 3 stored, winning level 3
    // stores 4, while winning level 1 leaves 3.
    const std::int32_t completed = PlayerData::GetInt("Level", kCompletedDefault);
    // Replaying an earlier level leaves the progress where it is.
    if (played >= completed) PlayerData::SetInt("Level", SaturatingAdd(completed, 1));
    // The home screen's PLAY moves on with the player: to the level after the one just won.
    PlayerData::SetInt("SelectedLevel", SaturatingAdd(played, 1));
    cc->CompletePanel->SetActive(true);
    GameManager::isControllerOn = false;
    Analytics::Report(analytics_events::kGamePlayComplete);
}

std::int32_t ScoreUpdate::RewardFor(std::int32_t score, std::int32_t coinsPerPoint) {
    const float share = static_cast<float>(score) * kRewardShare;
    return SaturatingMul(SaturatingAdd(score, TruncateToInt32(share)), std::max(coinsPerPoint, 1));
}

std::int32_t ScoreUpdate::StarsFor(welthStatus tier) {
    const auto t = static_cast<std::int32_t>(tier);
    // The tiers are compared by number, so the enum's ascending order matters: Rich (4) falls
    // through to one star.
    if (t >= static_cast<std::int32_t>(welthStatus::Business)) return 2;
    if (t >= static_cast<std::int32_t>(welthStatus::Normal)) return 1;
    return 0;
}

std::string ScoreUpdate::StarsKey(std::int32_t level) {
    return "levelStars" + std::to_string(level);
}
