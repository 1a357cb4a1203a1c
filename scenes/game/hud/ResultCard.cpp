#include "scenes/game/hud/ResultCard.h"

#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/ScoreUpdate.h"
#include "scenes/game/RunOutcome.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::game::hud {
namespace {

// Both read on the card: an amber star for one earned, a muted slot for one missed.
constexpr engine::Color kStarOn{0.9f, 0.42f, 0, 1};
constexpr engine::Color kStarOff{0.55f, 0.5f, 0.64f, 1};

}  // namespace

void ResultCard::OnEnabled() {
    const auto* panel = GetComponent<GameCompleteUIPanel>();
    const bool lost = panel && panel->isLose;
    if (starsRow) starsRow->SetActive(!lost);
    if (lossPart) lossPart->SetActive(lost);
    if (lost) {
        if (lossText) lossText->text = RunOutcome::CauseText(RunOutcome::lastCause);
        if (adviceText) adviceText->text = RunOutcome::AdviceText(RunOutcome::lastCause);
        return;
    }
    const int earned = ScoreUpdate::StarsFor(GameManager::welthStatus);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[static_cast<std::size_t>(i)])
            stars[static_cast<std::size_t>(i)]->color = i < earned ? kStarOn : kStarOff;
}

}  // namespace scenes::game::hud
