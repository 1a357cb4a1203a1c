/*
 * Shows one cut scene slide by slide and then hands over to the level. PlayCutscene selects the
 * scene and resets the position; the two move methods then step slideMoves and keep the visible
 * object in line with it.
 */
#include "game/run/CutSceneManager.h"

#include "engine/Errors.h"

void CutSceneManager::PlayCutscene(std::int32_t levelNo) {
    cutSceneNo = levelNo;
    CutScene& scene = engine::At(cutScenes, levelNo);
    scene.parent->SetActive(true);
    // The paging limit comes from totalSlides, not from the list's length, so the two must agree
    // in the scene data.
    currentSlidesCount = scene.totalSlides;
    slideMoves = 0;
}

engine::GameObject& CutSceneManager::Slide(std::int32_t index) const {
    return *engine::At(engine::At(cutScenes, cutSceneNo).slides, index);
}

void CutSceneManager::MoveSlideLeft() {
    if (slideMoves >= currentSlidesCount) return;
    Slide(slideMoves).SetActive(false);
    ++slideMoves;
    // With 3 slides, positions 0 to 2 show slides and position 3 shows the continue slide, which
    // is not in the list.
    if (slideMoves == currentSlidesCount) {
        continueSlide->SetActive(true);
    } else {
        Slide(slideMoves).SetActive(true);
    }
}

void CutSceneManager::MoveSlideRight() {
    if (slideMoves <= 0) return;
    if (slideMoves == currentSlidesCount) {
        continueSlide->SetActive(false);
    } else {
        Slide(slideMoves).SetActive(false);
    }
    --slideMoves;
    Slide(slideMoves).SetActive(true);
}

void CutSceneManager::EnableGameplay() {
    cutSceneObj->SetActive(false);
    levelManagerObj->SetActive(true);
    tileManagerObj->SetActive(true);
    gamePlay->SetActive(true);
}
