/*
 * Starts a routine on the first frame that suspends for `waitSeconds` and then loads `nextScene`.
 */
#include "scenes/demo/BootLoader.h"

#include "engine/Engine.h"

namespace scenes::demo {

void BootLoader::OnFirstFrame() {
    StartRoutine(WaitThenLoad());
}

engine::Routine BootLoader::WaitThenLoad() {
    co_await engine::WaitSeconds{waitSeconds};
    GetEngine().LoadScene(nextScene);
}

}  // namespace scenes::demo
