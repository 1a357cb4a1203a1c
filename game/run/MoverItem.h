#pragma once
// Swings its object back and forth between two local positions, following a sine of the time
// since the app started, so every mover of a track keeps the same phase.
#include "engine/Component.h"
#include "engine/Math.h"

class MoverItem : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Vec3 Pos1{};
    engine::Vec3 Pos2{};
    float speed = 1;  // the swing's period is 2π / speed seconds

    // Where it is follows from the clock alone: far from the runner it may skip frames.
    static constexpr bool kSleepsOutOfFocus = true;

    void OnFrame() override;

    // Where the object is `seconds` after the app started.
    [[nodiscard]] engine::Vec3 PositionAt(double seconds) const;
};
