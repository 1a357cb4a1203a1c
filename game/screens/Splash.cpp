/*
 * Starts a routine on the first frame that waits kShowSeconds, then loads the home scene.
 */
#include "game/screens/Splash.h"

#include "engine/Engine.h"
#include "game/SceneNames.h"

void Splash::OnFirstFrame() {
    StartRoutine(ShowThenOpenHome());
}

engine::Routine Splash::ShowThenOpenHome() {
    co_await engine::WaitSeconds{kShowSeconds};
    GetEngine().LoadScene(scene_names::kHomeScreen);
}
