#include "scenes/demo/DemoMenu.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/presentation/SoundManager.h"

namespace scenes::demo {

void DemoMenu::PlayButton() {
    if (loading_) return;  // a second press while the level loads changes nothing
    // Like every button of the game: the click first, then the work.
    SoundManager::Instance->PlayClickSound();
    engine::Log::Info("Loading " + levelScene);
    loading_ = GetEngine().LoadSceneAsync(levelScene);
}

}  // namespace scenes::demo
