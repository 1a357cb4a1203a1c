/*
 * Turns an Escape press or a return to the game into a click on the pause button, if a run is
 * active.
 */
#include "game/run/AutoPause.h"

#include "engine/Engine.h"
#include "game/run/GameManager.h"

void AutoPause::OnFrame() {
    const engine::Input& input = GetEngine().input;
    if (!input.KeyDown(engine::Key::Escape) && !input.backInFront) return;
    if (!pauseButton || !pausePanel || pausePanel->ActiveSelf()) return;
    if (!GameManager::isControllerOn || GameManager::isGameOver) return;
    pauseButton->Click();
}
