/*
 * Fills the result panel when its object is enabled, showing either the star row or the loss part.
 * It reads the outcome from the panel component on the same object and from shared run state, so
 * these must be set before the object is enabled.
 */
#include "scenes/game/hud/ResultCard.h"

#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/ScoreUpdate.h"
#include "scenes/game/RunOutcome.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::game::hud {
namespace {

constexpr engine::Color kStarOff{0.16f, 0.12f, 0.28f, 0.18f};

}  // namespace

void ResultCard::OnEnabled() {
    const auto* panel = GetComponent<GameCompleteUIPanel>();
    // With no panel component beside it, the card shows the win part.
    const bool lost = panel && panel->isLose;
    if (starsRow) starsRow->SetActive(!lost);
    if (lossPart) lossPart->SetActive(lost);
    if (lost) {
        if (lossText) lossText->text = RunOutcome::CauseText(RunOutcome::lastCause);
        if (adviceText) adviceText->text = RunOutcome::AdviceText(RunOutcome::lastCause);
        return;
    }
    // One earned star lights the first mark and leaves the second in the faint colour.
    const int earned = ScoreUpdate::StarsFor(GameManager::welthStatus);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[static_cast<std::size_t>(i)])
            stars[static_cast<std::size_t>(i)]->color = i < earned ? kGold : kStarOff;
}

}  // namespace scenes::game::hud
