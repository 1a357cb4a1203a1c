#pragma once
// The track patch templates, 11 units long, two sides each: a plain one of ten item slots, one
// of nine with a deadly barrier across the left side, and one of eight with swinging items and a
// barrier on the right. The seams between patches take the template's colour.
//
// On the first levels the barriers are soft: a runner that hits one breaks through it and pays an
// item's worth of money, as for scissors, instead of losing the run. A new player meets walls and
// learns to steer around them without being thrown back to the start for a late thumb.
#include <vector>

#include "engine/Scene.h"

namespace engine {
class Engine;
}

namespace scenes::game {

inline constexpr float kPatchLength = 11;
inline constexpr float kSideOffset = 0.9f;  // x of the item lane of each side

enum class Walls { Deadly, Soft };

[[nodiscard]] std::vector<engine::Template> TrackPatchTemplates(Walls walls = Walls::Deadly);

// The road behind the start line, so that the run camera's view is road down to the screen's
// bottom edge before the first step.
void BuildStartApron(engine::Engine& e);

}  // namespace scenes::game
