/*
 * Answers Escape by clicking the pause button itself, so what is bound to the button runs too, and
 * only during a run with the pause panel closed.
 */
#include "scenes/game/hud/PauseOnEscape.h"

#include "engine/Engine.h"
#include "game/run/GameManager.h"

namespace scenes::game::hud {

void PauseOnEscape::OnFrame() {
    if (!GetEngine().input.KeyDown(engine::Key::Escape)) return;
    if (!pauseButton || !pausePanel || pausePanel->ActiveSelf()) return;
    if (!GameManager::isControllerOn || GameManager::isGameOver) return;
    pauseButton->Click();
}

}  // namespace scenes::game::hud
