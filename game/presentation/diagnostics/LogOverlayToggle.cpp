/*
 * Flips the on-screen log on a key press, with the label's enabled state as the only record of
 * whether it is shown. Without a label Shown() is false, so each press asks to show.
 */
#include "game/presentation/diagnostics/LogOverlayToggle.h"

#include "engine/Engine.h"

void LogOverlayToggle::OnFrame() {
    const engine::Input& input = GetEngine().input;
    if (input.KeyDown(engine::Key::Backquote) || input.KeyDown(engine::Key::F1)) SetShown(!Shown());
}

void LogOverlayToggle::SetShown(bool shown) {
    if (label) label->SetEnabled(shown);
    if (backing) backing->SetEnabled(shown);
    if (saveReplay) saveReplay->Object().SetActive(shown);
}

bool LogOverlayToggle::Shown() const {
    return label && label->Enabled();
}
