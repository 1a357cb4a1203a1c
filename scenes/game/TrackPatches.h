#pragma once
// The track patch templates, 11 units long, two sides each: a plain one of ten item slots, one
// of nine with a deadly barrier across the left side, and one of eight with swinging items and a
// barrier on the right. The seams between patches take the template's colour.
#include <vector>

#include "engine/Scene.h"

namespace engine {
class Engine;
}

namespace scenes::game {

inline constexpr float kPatchLength = 11;
inline constexpr float kSideOffset = 0.9f;  // x of the item lane of each side

[[nodiscard]] std::vector<engine::Template> TrackPatchTemplates();

// The road behind the start line, so that the run camera's view is road down to the screen's
// bottom edge before the first step.
void BuildStartApron(engine::Engine& e);

}  // namespace scenes::game
