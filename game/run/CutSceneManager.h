#pragma once
// Pages through the slides of one numbered cut scene, one at a time in either direction, with a
// continue slide after the last one, and switches from the cut scene to the level. Playing a cut
// scene, again or for the first time, starts it at its first slide with nothing else shown.
//
// Switching to the level enables the level tuning first, then the track, then the gameplay: the
// runner copies its starting money from the tuning when it is enabled, so it must come last.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/run/CutScene.h"

class CutSceneManager : public engine::Component {
  public:
    // scene fields
    std::vector<CutScene> cutScenes;
    engine::Ref<engine::GameObject> continueSlide;
    std::int32_t cutSceneNo = 0;
    std::int32_t currentSlidesCount = 0;
    std::int32_t slideMoves = 0;  // 0 .. currentSlidesCount; the last stands for continueSlide
    engine::Ref<engine::GameObject> gamePlay;
    engine::Ref<engine::GameObject> cutSceneObj;
    engine::Ref<engine::GameObject> levelManagerObj;
    engine::Ref<engine::GameObject> tileManagerObj;

    // operations
    void PlayCutscene(std::int32_t levelNo);
    void MoveSlideLeft();   // forward
    void MoveSlideRight();  // back
    void EnableGameplay();

  private:
    [[nodiscard]] engine::GameObject& Slide(std::int32_t index) const;
    void ShowOnly(std::int32_t index);
};
