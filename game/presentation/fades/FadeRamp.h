#pragma once
// The frame-by-frame alpha ramps every fade component is made of. The step is per frame, not per
// second, so a fade's speed follows the frame rate. A rise goes on while the alpha is at or below
// its limit and a fall while it is above 0, so each ends one step past its bound at most.
#include <functional>

#include "engine/Routine.h"

namespace presentation {

// Reads the alpha a ramp starts from, before each step.
using AlphaRead = std::function<float()>;
// Shows one step's alpha.
using AlphaWrite = std::function<void(float)>;

// Raises the alpha by `step` per frame while it is at or below `limit`.
engine::Routine RiseAlpha(AlphaRead read, AlphaWrite write, float limit, float step);
// Lowers the alpha by `step` per frame while it is above 0.
engine::Routine FallAlpha(AlphaRead read, AlphaWrite write, float step);

}  // namespace presentation
