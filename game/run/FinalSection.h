#pragma once
// The final way: a row of coloured stripes whose number sets how much money the way can take,
// and the trigger that makes every waiting figure the carrier passes take its share.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Renderer.h"

class FinalPatch;
class LevelManager;

class FinalSection : public engine::Component {
  public:
    // ---- scene fields ----
    std::vector<engine::Ref<engine::GameObject>> Objects;  // the stripes in order, with renderers
    engine::Gradient gradient;                             // stripe colours
    engine::Ref<LevelManager> levelManager;                // kept for the scene
    engine::Ref<FinalPatch> patch;

    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;

    // Paints a stripe so that it glows in its colour.
    void ApplyColor(engine::Renderer& renderer, engine::Color color);

  private:
    engine::Routine ColorStripes();
};
