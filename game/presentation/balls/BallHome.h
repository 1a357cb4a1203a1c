#pragma once
// A decorative bouncing ball on the 2D physics: it takes a new random colour (and gives its trail
// the same start colour) every 5 seconds, tops its speed back up to `veocity` every 20 seconds so
// the bouncing never dies out, and plays its own sound on every collision.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

class BallHome : public engine::Component {
  public:
    static constexpr double kColourInterval = 5.0;
    static constexpr int kWaitsPerKick = 4;

    // scene fields
    float veocity = 5;

    // lifecycle
    void OnFirstFrame() override;
    void OnCollisionEntered2D(const engine::Collision2D& collision) override;

  private:
    engine::Routine Live();
    void Recolour();
    void Kick();

    engine::Ref<engine::AudioSource> ASo;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::SpriteRenderer> sprite;
};
