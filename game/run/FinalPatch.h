#pragma once
// The finale of a level: when the runner reaches the finish it takes over, moves the runner's model
// onto a carrier and walks it along the final way as far as its money reaches. Each waiting figure
// passed takes one money step and one hair step. A runner richer than the whole way can take loses
// at the gate instead.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/Cloths.h"

class FinalSection;
class PlayerBehaviorController;

// Where the walk ends and how long it takes, for a given money against the way's capacity.
struct FinalWalk {
    float f = 0;         // share of the way the money reaches, 0..1
    float target = 0;    // carrier's local z at the end of the walk
    float duration = 0;  // seconds of walking
};

class FinalPatch : public engine::Component {
  public:
    // ---- scene fields ----
    std::vector<engine::Ref<engine::ParticleSystem>> winParticles;
    engine::Ref<engine::GameObject> cuple;  // carries the couple's animation controller
    std::vector<engine::Ref<engine::ParticleSystem>> goodParticle;
    std::vector<Cloths> cloths;
    engine::Ref<engine::GameObject>
        objectMove;                 // the carrier that walks the runner (its transform)
    float totalWayMoneyCount = 48;  // replaced by the stripes of the section
    // First child: the finale camera; second child: the walking character.
    engine::Ref<FinalSection> section;
    float StartYPose = 12;  // carrier's local z at money 0
    float EndYPose = 39;    // carrier's local z when the money fills the way
    float timeToComplete = 10;
    // kept for the scene's own use
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> bike;
    engine::Ref<engine::GameObject> harBreak;
    engine::Ref<engine::GameObject> har;
    std::vector<engine::Ref<engine::ParticleSystem>> badParticle;

    // ---- operations ----
    // Starts the finale; the runner calls it when it reaches the finish.
    void CallGameWin();
    // A figure tagged "Spend" met on the way: the runner pays, the figure gets its hair.
    void Spend(engine::GameObject& obj);
    void PlayAnimation(int index);
    // For the scene's animation events.
    void GameWin();
    void SetCloth(int index, int last);

    // Arithmetic of the walk, single precision as the finale uses it.
    [[nodiscard]] FinalWalk Walk(float money) const;

  private:
    engine::Routine FinalSequence();

    engine::Ref<PlayerBehaviorController> player;
};
