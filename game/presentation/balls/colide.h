#pragma once
// Plays the ball-collision event sound whenever its object collides (a wall of the ball box).
#include "engine/Component.h"

class colide : public engine::Component {
  public:
    static constexpr int kBallCollisionSound = 4;

    void OnCollisionEntered2D(const engine::Collision2D& collision) override;
};
