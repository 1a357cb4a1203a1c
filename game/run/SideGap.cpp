/*
 * Turns on the gap of a side found switched off, checking both sides each frame until it disables
 * itself after six.
 */
#include "game/run/SideGap.h"

namespace {

void ShowGapOf(const engine::Ref<engine::GameObject>& side,
               const engine::Ref<engine::GameObject>& gap) {
    if (side && gap && !side->ActiveSelf() && !gap->ActiveSelf()) gap->SetActive(true);
}

}  // namespace

void SideGap::OnFrame() {
    ShowGapOf(leftSide, leftGap);
    ShowGapOf(rightSide, rightGap);
    if (++frames_ >= kWatchedFrames) SetEnabled(false);
}
