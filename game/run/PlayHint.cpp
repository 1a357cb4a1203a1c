/*
 * Polls input each frame, then either switches off its own object or updates whichever optional
 * parts are set.
 */
#include "game/run/PlayHint.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/run/GameManager.h"

void PlayHint::OnFrame() {
    engine::Engine& e = GetEngine();
    if (GameManager::isControllerOn && e.input.pointerHeld) {
        Object().SetActive(false);
        return;
    }
    if (pointer) pointer->SetActive(!GameManager::isGameOver);
    if (finger) {
        const auto t = static_cast<float>(e.GetTime().Now());
        // A swing of 220 moves x between -110 and 110, repeating about every 2.6 seconds.
        finger->anchoredPosition.x = swing / 2 * std::sin(t * 2.4f);
    }
}
