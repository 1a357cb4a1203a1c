#pragma once
// The end patch: the finish line, the striped final way with its waiting figures, the carrier
// that walks the runner (it holds the finale camera as its first child and becomes the runner's
// parent, so the model is its second), and the couple at the end of the way.
#include "engine/Ref.h"
#include "engine/Scene.h"

class LevelManager;

namespace scenes::game {

// Local z of the finish line; the carrier waits just past it, where the final way begins.
inline constexpr float kFinishZ = 10;

struct FinaleValues {
    int stripes = 7;  // the way takes 2 + n × (n − 1)
    int figures = 6;
};

[[nodiscard]] engine::Template EndPatchTemplate(FinaleValues values,
                                                engine::Ref<LevelManager> levelManager);

}  // namespace scenes::game
