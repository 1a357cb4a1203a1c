#pragma once
// Sits on the object that owns the runner's collider, above the character model, and hands the
// collider's trigger contacts to the character component below it.
#include "engine/Component.h"
#include "engine/Ref.h"

class PlayerBehaviorController;

class TriggerCaller : public engine::Component {
  public:
    engine::Ref<PlayerBehaviorController> playerBehavior;  // found when enabled

    void OnEnabled() override;
    void OnTriggerEntered(engine::Collider& other) override;
};
