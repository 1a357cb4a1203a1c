#pragma once
// An arrow that bobs up and down: its anchored y swings to yPosition and back every 0.5 s, from
// the first frame when autoPlayEffect is on, otherwise when PlayEffect is called. The bobbing can
// be paused and resumed where it stopped.
#include <limits>

#include "engine/Component.h"
#include "engine/tween/TweenIds.h"

class DownArrowEffect : public engine::Component {
  public:
    static constexpr float kDuration = 0.5f;

    // scene fields
    bool autoPlayEffect = false;
    float yPosition = 0;  // the end anchored y

    // lifecycle
    void OnFirstFrame() override;

    // operations
    void PlayEffect();
    void PauseTween();
    void ResumeTween();

    [[nodiscard]] engine::TweenId TweenIdForTest() const { return tweenId; }

  private:
    void StartBobbing();

    engine::TweenId tweenId = std::numeric_limits<engine::TweenId>::max();  // none yet
};
