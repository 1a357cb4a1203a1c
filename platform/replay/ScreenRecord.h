#pragma once
// The screen as a replay file keeps it: size in pixels, the safe area, the orientation.
#include "engine/Input.h"
#include "platform/replay/ReplayBytes.h"

namespace platform::replay {

void PutScreen(ByteWriter& w, const engine::Screen& screen);
// Throws ReplayError for a size or orientation out of range.
[[nodiscard]] engine::Screen ReadScreen(ByteReader& r);
[[nodiscard]] bool SameScreen(const engine::Screen& a, const engine::Screen& b);

}  // namespace platform::replay
