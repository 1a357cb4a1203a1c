#include "game/run/CutSceneManager.h"

#include "engine/Errors.h"

// A replay starts clean: a cut scene played before (to its continue slide, say) leaves its slides
// as it left them, and the first step forward then showed two at once.
void CutSceneManager::PlayCutscene(std::int32_t levelNo) {
    CutScene& scene = engine::At(cutScenes, levelNo);
    for (CutScene& other : cutScenes)
        if (&other != &scene && other.parent) other.parent->SetActive(false);
    cutSceneNo = levelNo;
    scene.parent->SetActive(true);
    currentSlidesCount = scene.totalSlides;
    slideMoves = 0;
    ShowOnly(slideMoves);
}

// Slide `index` alone, or the continue slide alone when `index` is past the last slide.
void CutSceneManager::ShowOnly(std::int32_t index) {
    const std::vector<engine::Ref<engine::GameObject>>& slides =
        engine::At(cutScenes, cutSceneNo).slides;
    for (std::size_t i = 0; i < slides.size(); ++i)
        if (slides[i]) slides[i]->SetActive(static_cast<std::int32_t>(i) == index);
    if (continueSlide) continueSlide->SetActive(index == currentSlidesCount);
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
