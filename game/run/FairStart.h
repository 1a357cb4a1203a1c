#pragma once
// A deadly wall that stands aside on the first level's opening stretch, so that a new player's
// first seconds, spent finding out how to steer, are not ended by a wall they never saw coming.
// It sits on the wall object; the track lays the patches before the run starts.
#include "engine/Component.h"

class FairStart : public engine::Component {
  public:
    static constexpr float kSafeLength = 33;  // three patches from the start line

    void OnFirstFrame() override;

    // Whether a wall at world z `z` stands on level number `level`.
    [[nodiscard]] static bool WallStands(int level, float z);
};
