/*
 * Waits on a timer chosen at compile time, then loads the home scene; with kPlatformHasPrompt
 * false that is 1.5 seconds.
 */
#include "game/services/ATTChecker.h"

#include "engine/Engine.h"
#include "game/SceneNames.h"

void ATTChecker::OnFirstFrame() {
    StartRoutine(WaitForRequest(false));
}

engine::Routine ATTChecker::WaitForRequest(bool /*canWaitForReq*/) {
    co_await engine::WaitSeconds{
        AppTrackingTransparencyRequest::kPlatformHasPrompt ? kWaitSeconds : kNoPromptSeconds};
    GetEngine().LoadScene(scene_names::kHomeScreen);
}
