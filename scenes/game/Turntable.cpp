#include "scenes/game/Turntable.h"

#include <cmath>

#include "engine/Engine.h"

namespace scenes::game {

void Turntable::OnCreated() {
    restY_ = GetTransform().LocalPosition().y;
}

void Turntable::OnFrame() {
    const auto now = static_cast<float>(GetEngine().GetTime().Now());
    engine::Transform& t = GetTransform();
    engine::Vec3 angles = t.LocalEulerAngles();
    angles.y = std::fmod(now * degreesPerSecond, 360.0f);
    t.SetLocalEulerAngles(angles);
    engine::Vec3 at = t.LocalPosition();
    at.y = restY_ + bob * (0.5f + 0.5f * std::sin(now * 3.0f));
    t.SetLocalPosition(at);
}

}  // namespace scenes::game
