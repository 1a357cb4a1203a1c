/*
 * Recomputes the position from absolute time every frame, so no drift builds up.
 */
#include "game/run/MoverItem.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

void MoverItem::OnFrame() {
    GetTransform().SetLocalPosition(PositionAt(GetEngine().GetTime().TimeSinceStart()));
}

engine::Vec3 MoverItem::PositionAt(double seconds) const {
    const float s = static_cast<float>(seconds);
    // Sine rescaled to 0..1; at zero seconds it gives the midpoint.
    return engine::Lerp(Pos1, Pos2, (std::sin(s * speed) + 1.0f) * 0.5f);
}
