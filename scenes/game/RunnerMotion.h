#pragma once
// The runner's body language, played from the animation parameters the run and the finale set
// (the design's "Speed" and "Win"), so the runner is never a statue:
//   waiting    breathes (a slow sway) while the run waits for the first touch;
//   walking    bobs with every stride while "Speed" is up;
//   cheering   hops on the spot once the finale's walk has ended (and bursts a shower of
//              confetti the first time), through the settling and up to the win;
//   winning    after "Win", hops higher with a full turn each time, until the scene ends.
// It sits on the runner's model and writes only the model's height above its parent and, while
// cheering or winning, its turn about the vertical axis: the finale moves the model and turns it to
// face the camera, the lost run tips it over, and those stay theirs. A lost run stops it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace scenes::game {

class RunnerMotion : public engine::Component {
  public:
    enum class Mood { Waiting, Walking, Cheering, Winning, Still };

    // ---- scene fields ----
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> confetti;  // on the model: it goes where the runner goes

    // The mood the run is in now, from the flags and the parameters: `walked` once the finale's
    // walk has begun (a runner refused at the gate never walks, and does not cheer), `won` once
    // "Win" fired.
    [[nodiscard]] static Mood MoodOf(float speed, bool walked, bool won);

    void OnFrame() override;

  private:
    void Pose(float height, float turn);

    bool won_ = false;
    bool walked_ = false;
    bool cheered_ = false;
    float phase_ = 0;     // seconds into the current mood's cycle
    float baseTurn_ = 0;  // the model's turn when winning began (the finale's 180)
    Mood last_ = Mood::Waiting;
};

}  // namespace scenes::game
