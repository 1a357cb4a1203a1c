#include "scenes/demo/DemoMenu.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace scenes::demo {

void DemoMenu::PlayButton() {
    if (loading_) return;  // a second press while the level loads changes nothing
    engine::Log::Info("Loading " + levelScene);
    loading_ = GetEngine().LoadSceneAsync(levelScene);
}

}  // namespace scenes::demo
