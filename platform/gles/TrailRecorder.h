#pragma once
// The points behind every trail renderer: a point is laid down once the object has moved
// `minVertexDistance` from the last one laid, and forgotten `lifetime` seconds after that. Between
// them a loose newest point follows the object, so the ribbon stays attached to it.
// Trails of objects that went inactive lose their points, as a hidden strand would.
#include <deque>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
class Engine;
}

namespace platform::gles {

struct TrailPoint {
    engine::Vec3 position;
    double time = 0;  // game time it was recorded
};

struct RecordedTrail {
    engine::Ref<engine::TrailRenderer> trail;
    const engine::TrailRenderer* key = nullptr;
    std::deque<TrailPoint> points;  // oldest first; the last one is the object's position now
    bool headLoose = false;         // the last point only follows the object, not yet laid down
};

class TrailRecorder {
  public:
    // Records this frame for every active, enabled trail renderer of the engine's scenes.
    void Update(engine::Engine& engine);
    // Records one trail at `now` (what Update does for each).
    void Record(engine::TrailRenderer& trail, engine::Vec3 position, double now);
    // Forgets the trails not recorded since the last call.
    void Sweep();

    [[nodiscard]] const std::vector<RecordedTrail>& Trails() const { return trails_; }

  private:
    std::vector<RecordedTrail> trails_;
    std::vector<bool> seen_;
};

}  // namespace platform::gles
