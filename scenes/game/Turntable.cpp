#include "scenes/game/Turntable.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"

namespace scenes::game {

void Turntable::OnCreated() {
    restY_ = GetTransform().LocalPosition().y;
}

namespace {

// Where every turntable is in its turn and its bob at a moment: the same for all of them in a
// frame, so worked out once a frame rather than once an item.
struct Phase {
    float turn = 0;  // degrees
    float lift = 0;  // 0 to 1
};

Phase PhaseAt(float now, float degreesPerSecond) {
    struct Last {
        std::uint32_t now = 0, speed = 0;
        Phase phase;
        bool valid = false;
    };
    thread_local Last last;
    const auto nowBits = std::bit_cast<std::uint32_t>(now);
    const auto speedBits = std::bit_cast<std::uint32_t>(degreesPerSecond);
    if (last.valid && last.now == nowBits && last.speed == speedBits) return last.phase;
    const Phase phase{std::fmod(now * degreesPerSecond, 360.0f),
                      0.5f + 0.5f * std::sin(now * 3.0f)};
    last = {nowBits, speedBits, phase, true};
    return phase;
}

}  // namespace

void Turntable::OnFrame() {
    const auto now = static_cast<float>(GetEngine().GetTime().Now());
    const Phase phase = PhaseAt(now, degreesPerSecond);
    engine::Transform& t = GetTransform();
    engine::Vec3 angles = t.LocalEulerAngles();
    angles.y = phase.turn;
    t.SetLocalEulerAngles(angles);
    engine::Vec3 at = t.LocalPosition();
    at.y = restY_ + bob * phase.lift;
    t.SetLocalPosition(at);
}

}  // namespace scenes::game
