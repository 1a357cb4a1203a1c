/*
 * Settles on the first frame whether the button stays, then watches each frame for the run to
 * begin, while a press clears the level's mark and reloads the scene.
 */
#include "scenes/game/hud/StoryAgain.h"

#include "engine/Engine.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/run/CutSceneManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelNumber.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/StoryChapter.h"

namespace scenes::game::hud {
namespace {

int LevelIndex() {
    return LevelNumber::Current();
}

}  // namespace

// Only where the chapter would play but was shown before, and not right after it played here.
void StoryAgain::OnFirstFrame() {
    const int level = LevelIndex();
    const bool offered = ChapterDue(level, PlayerData::GetInt("Level", 0)) && StoryShown(level) &&
                         !GetEngine().FindObjectOfType<CutSceneManager>(true);
    if (!offered) Object().SetActive(false);
}

void StoryAgain::OnFrame() {
    // Both conditions count: a finger held down while the controller is still off leaves the
    // button in place.
    if (GameManager::isControllerOn && GetEngine().input.pointerHeld) Object().SetActive(false);
}

void StoryAgain::ShowStoryAgain() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    // Forget first, then load: the new scene checks this mark when deciding whether to play the
    // chapter.
    ForgetStoryShown(LevelIndex());
    GetEngine().LoadScene(kGameScene);
}

}  // namespace scenes::game::hud
