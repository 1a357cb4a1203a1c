/*
 * Drives a decorative ball from one endless routine that recolours it, waits, and kicks it after
 * every fourth wait. The first frame looks up the components before it starts the routine, because
 * Recolour and Kick use sprite and body unchecked. Collisions are handled outside the routine, and
 * a ball with no audio source stays silent.
 */
#include "game/presentation/balls/BallHome.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/TrailRenderer.h"

void BallHome::OnFirstFrame() {
    ASo = GetComponent<engine::AudioSource>();
    body = GetComponent<engine::Rigidbody2D>();
    sprite = GetComponent<engine::SpriteRenderer>();
    StartRoutine(Live());
}

void BallHome::OnCollisionEntered2D(const engine::Collision2D& /*collision*/) {
    if (ASo) ASo->Play();
}

engine::Routine BallHome::Live() {
    int waits = 0;
    for (;;) {
        Recolour();
        co_await engine::WaitSeconds{kColourInterval};
        if (++waits == kWaitsPerKick) {
            Kick();
            waits = 0;
        }
    }
}

void BallHome::Recolour() {
    auto channel = [] { return static_cast<float>(engine::Random::Range(1, 256)) / 255.0f; };
    const engine::Color colour{channel(), channel(), channel(), 1};
    sprite->color = colour;
    if (Object().ChildCount() > 0)
        if (auto* trail = Object().Child(0).GetComponent<engine::TrailRenderer>())
            trail->startColor = colour;
}

void BallHome::Kick() {
    const engine::Vec2 v = body->velocity;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0) return;  // at rest: no direction to keep
    // Scaling keeps the direction: (3, 4) has length 5, so a veocity of 10 makes it (6, 8).
    body->velocity = v * (veocity / length);
}
