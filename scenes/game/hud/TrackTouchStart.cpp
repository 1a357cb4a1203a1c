/*
 * Turns a held pointer into the start of the run, provided the run is neither on nor over, the
 * start panel still holds it and the pause panel is closed.
 */
#include "scenes/game/hud/TrackTouchStart.h"

#include "engine/Engine.h"
#include "game/run/GameManager.h"
#include "game/run/GameStartRVPanel.h"

namespace scenes::game::hud {

bool TrackTouchStart::Holding() const {
    const GameStartRVPanel* start = panel.Get();
    if (!start) return false;
    const engine::GameObject* offer = start->RvButton.Get();
    const bool offered = offer && offer->ActiveSelf();
    const bool waitingToPlay = playButton && playButton->ActiveSelf();
    return offered || waitingToPlay;
}

void TrackTouchStart::OnFrame() {
    if (GameManager::isControllerOn || GameManager::isGameOver) return;
    if (!GetEngine().input.pointerHeld || !Holding()) return;
    if (pausePanel && pausePanel->ActiveSelf()) return;
    if (playButton) playButton->SetActive(false);
    // Holding() returned true above, so panel is known to be set.
    panel->MakeControllerOn();
}

}  // namespace scenes::game::hud
