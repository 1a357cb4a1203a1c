#pragma once
// The prize wheel: a turn of one to three seconds along one of the scene's easing curves that
// always comes to rest with the chosen sector under the pointer, then pays that sector's prize.
//
// The spin is taken when the turn starts; the prize is paid when it ends, or, if the screen closes
// while the wheel is still turning, as it closes: a started spin always pays, once. The space key
// asks for a spin exactly as the spin button does.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"

class SpinWheel : public engine::Component {
  public:
    static constexpr int kFewestTurnSeconds = 1;
    static constexpr int kMostTurnSeconds = 3;

    // scene fields
    std::vector<std::int32_t> prize;                      // coins of each sector, in sector order
    std::vector<engine::AnimationCurve> animationCurves;  // elapsed fraction -> swept fraction
    engine::Ref<engine::GameObject> textsParent;          // child i labels sector i
    engine::Ref<engine::ParticleSystem> particle_System;  // celebration when the wheel stops

    // The angle of one sector: 360 divided by the number of prizes.
    [[nodiscard]] float AnglePerItem() const { return anglePerItem; }
    [[nodiscard]] bool IsSpinning() const { return spinning; }

    // lifecycle
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    // operations
    void Spin();

  private:
    engine::Routine Turn(float duration, float maxAngle);
    void Pay(std::int32_t p);
    void LabelSectors();
    [[nodiscard]] static float AnglePerItemFor(std::size_t prizes);

    bool spinning = false;
    float anglePerItem = 0;
    std::int32_t randomTime = 0;
    std::int32_t itemNumber = 0;
    std::optional<std::int32_t> pendingPrize;  // taken but not yet paid
};
