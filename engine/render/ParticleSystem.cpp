#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// Every system gets its own stream; creation order keeps runs repeatable.
std::uint32_t NextSeed() {
    static std::uint32_t counter = 0;
    counter += 0x9E3779B9u;  // unsigned: wraps by definition
    // The low bit keeps the seed from being zero, which Emit takes as not yet seeded and which
    // xorshift could never leave.
    return counter | 1u;
}

// Inactive ones included, in the order GetComponentsInChildren lists them; walked in place, so a
// Play allocates nothing (playing and stopping change no object or component).
template <class Fn>
void ForSelfAndBelow(ParticleSystem& self, bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(self);
        return;
    }
    self.Object().VisitDepthFirst([&](GameObject& o) {
        for (const auto& c : o.Components())
            if (auto* s = dynamic_cast<ParticleSystem*>(c.get()); s && !c->IsDestroyed()) fn(*s);
        return true;
    });
}

// Plays of a one-shot system that may overlap (a burst for each pick-up, a pick-up every few
// tenths of a second) in the room made up front.
constexpr double kOverlappingPlays = 4;

}  // namespace

// ---- operations ----

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndBelow(*this, withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndBelow(*this, withChildren, [](ParticleSystem& s) { s.StopSelf(); });
}

void ParticleSystem::PlaySelf() {
    playing_ = true;
    emitting_ = true;
    // The clock and the carry restart, but particles from an earlier play stay alive.
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Bursts due at the very start come out with the Play, not a frame later.
    EmitDue(-1.0f, 0.0f);
}

void ParticleSystem::StopSelf() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

int ParticleSystem::FirstBurstCount() const {
    return At(bursts, 0).count;
}

void ParticleSystem::SetFirstBurstCount(int count) {
    At(bursts, 0).count = count;
}

// ---- simulation ----

void ParticleSystem::OnEnabled() {
    if (awoken_) return;
    awoken_ = true;
    particles_.reserve(PeakParticles());
    if (playOnAwake) PlaySelf();
}

// The particles a few overlapping plays put out at once, at most maxParticles: the room made when
// the system is first enabled, so that a play in the middle of a run allocates nothing. A system
// that outgrows it still grows, as a vector does.
std::size_t ParticleSystem::PeakParticles() const {
    double perCycle = std::ceil(std::max(rateOverTime, 0.0f) * std::max(duration, 0.0f)) + 1;
    for (const Burst& b : bursts) perCycle += std::max(b.count, 0);
    const double cycles = loop && duration > 0
                              ? std::ceil(std::max(startLifetime, 0.0f) / duration) + 1
                              : kOverlappingPlays;
    const double cap = std::max(maxParticles, 0);
    const double want = perCycle * cycles;
    return static_cast<std::size_t>(want < cap ? want : cap);  // a field not a number: the cap
}

void ParticleSystem::OnFrame() {
    Simulate(GetEngine().GetTime().DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0)) return;
    AgeParticles(dt);
    if (emitting_) {
        const float from = cycleTime_;
        cycleTime_ += dt;
        EmitDue(from, std::min(cycleTime_, duration));
        if (cycleTime_ >= duration) {
            if (loop && duration > 0) {
                // The overshoot carries into the next cycle: with a duration of 1, a step of 0.3
                // from 0.9 ends at 0.2. Starting the next span at -1 lets bursts at time 0 fire
                // again.
                cycleTime_ = std::fmod(cycleTime_, duration);
                EmitDue(-1.0f, cycleTime_);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

// Bursts whose time falls in (from, to], and the steady rate's share of that span.
void ParticleSystem::EmitDue(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    // A span starting at -1 is for bursts only and adds nothing to the steady rate.
    if (rateOverTime > 0 && to > from && from >= 0) {
        // Fractions are saved up: at 30 per second, steps of 0.02 owe 0.6 each, so the first emits
        // none and the second emits one and keeps 0.2.
        rateCarry_ += rateOverTime * (to - from);
        const float whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        // The cap comes before the cast because converting a float too large for an int is
        // undefined.
        Emit(static_cast<int>(std::min(whole, 1e6f)));
    }
}

void ParticleSystem::Emit(int count) {
    if (rng_ == 0) rng_ = NextSeed();
    // The limit may have been lowered below the live count, hence the floor at zero; whatever
    // exceeds the room is dropped.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::clamp(count, 0, room);
    const Transform& t = GetTransform();
    const Vec3 origin = t.Position();
    const Quat rotation = t.Rotation();
    const float cone = std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad;
    // The square root in the tilt keeps directions from crowding around the axis: a draw of 0.25
    // already tilts by half the cone.
    for (int i = 0; i < count; ++i) {
        // A direction inside the cone around the local up axis.
        const float tilt = cone * std::sqrt(NextUnit());
        const float turn = 2 * 3.14159265f * NextUnit();
        const Vec3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt),
                         std::sin(tilt) * std::sin(turn)};
        Particle p;
        p.position = origin;
        p.velocity = rotation.Rotate(local) * startSpeed;
        p.lifetime = std::max(startLifetime, 0.0f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::AgeParticles(float dt) {
    const float fall = 9.81f * gravityModifier * dt;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= fall;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleSystem::NextUnit() {
    // xorshift32: small, fast and entirely this system's own
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
