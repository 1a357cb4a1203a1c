#pragma once
// Grows a target (its own object unless the scene names another) to one scale and shrinks it to
// another. With isScaleUpAndDownOnToggle the target grows in from nothing each time the object is
// enabled and shrinks when it is disabled: how panels pop in.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

class CoustomScaleEffect : public engine::Component {
  public:
    // scene fields
    bool isScaleUpAndDownOnToggle = false;
    engine::Ease easeType = engine::Ease::Linear;
    engine::Vec3 maxScaleUp{};
    engine::Vec3 minScaleDown{};
    float upTime = 1.5f;
    float downTime = 0.5f;
    engine::Ref<engine::GameObject> target;  // unset: its own object

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;

    // operations
    void ScaleUp();
    void ScaleDown();

  private:
    engine::GameObject& Target();
};
