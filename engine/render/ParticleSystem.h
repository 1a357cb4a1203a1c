#pragma once
// A particle effect: bursts at set times after Play and a steady rate, each particle flying out of
// a cone around the object's up axis, falling with gravity and dying after its lifetime. Particles
// live in world space so an effect stays where it was emitted when its object moves on. The engine
// simulates them (every frame call); the platform only draws `Particles()`.
//
// Play and Stop act on this system and, by default, on every system below its object, inactive ones
// included (a hidden child system is then playing and shows once its object is shown). Stop ends
// emission and lets the particles already out live on; Play on a playing system starts it over.
// The simulation draws from a generator of its own, so effects never disturb the game's shared
// random stream.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 30;  // a negative count emits nothing
    };
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        Color color = Color::White();
    };

    // scene data
    float duration = 1.0f;  // one cycle; a looping system starts the next cycle (and its bursts)
    bool loop = false;
    bool playOnAwake = false;  // starts when first enabled
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravityModifier = 1.0f;  // times 9.81 downwards
    float coneAngle = 25.0f;       // half-angle of the emission cone, degrees
    float rateOverTime = 0.0f;     // particles per second while emitting
    int maxParticles = 1000;
    std::vector<Burst> bursts;

    // operations
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear();
    // True from Play until Stop, or until a one-shot system's cycle is over and its last particle
    // has died.
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsEmitting() const { return emitting_; }
    // The count of the first burst; an index error when the system has no burst.
    [[nodiscard]] int FirstBurstCount() const;
    void SetFirstBurstCount(int count);

    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
    [[nodiscard]] float PlaybackTime() const { return cycleTime_; }
    // Advances the effect by `dt` seconds; the every-frame call does this with the frame's step.
    void Simulate(float dt);

    void OnEnabled() override;
    void OnFrame() override;

  private:
    void PlaySelf();
    void StopSelf();
    void Emit(int count);
    void EmitDue(float from, float to);
    void AgeParticles(float dt);
    [[nodiscard]] std::size_t PeakParticles() const;
    [[nodiscard]] float NextUnit();  // uniform in [0, 1)

    std::vector<Particle> particles_;
    bool playing_ = false;   // between Play and Stop
    bool emitting_ = false;  // inside a cycle
    bool awoken_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // fractional particles owed by the steady rate
    std::uint32_t rng_ = 0;
};

}  // namespace engine
