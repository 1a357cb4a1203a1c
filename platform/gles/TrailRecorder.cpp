/*
 * Keeps a queue of timed points for each trail renderer. Update records the active trails, each
 * Record marking its entry in seen_, and Sweep then drops the unmarked entries and clears the
 * marks. seen_ matches trails_ index for index, so the two must grow and shrink together.
 */
#include "platform/gles/TrailRecorder.h"

#include <algorithm>

#include "engine/Engine.h"

namespace platform::gles {

void TrailRecorder::Update(engine::Engine& engine) {
    const double now = engine.GetTime().Now();
    for (engine::TrailRenderer* trail : engine.FindObjectsOfType<engine::TrailRenderer>())
        if (trail->IsActiveAndEnabled()) Record(*trail, trail->GetTransform().Position(), now);
    Sweep();
}

void TrailRecorder::Record(engine::TrailRenderer& trail, engine::Vec3 position, double now) {
    // The address alone could match a new renderer placed where a destroyed one was, so the
    // reference must still lead to it too.
    auto it = std::find_if(trails_.begin(), trails_.end(), [&](const RecordedTrail& r) {
        return r.key == &trail && r.trail.Get() == &trail;
    });
    if (it == trails_.end()) {
        trails_.push_back({engine::Ref<engine::TrailRenderer>(trail), &trail, {}, false});
        seen_.push_back(false);
        it = std::prev(trails_.end());
    }
    seen_[static_cast<std::size_t>(it - trails_.begin())] = true;
    auto& points = it->points;
    const double keep = static_cast<double>(trail.lifetime);
    // A loose head is never aged out here, because the pop_back below counts on it being there.
    while (points.size() > (it->headLoose ? 1u : 0u) && now - points.front().time > keep)
        points.pop_front();
    if (trail.lifetime <= 0) {
        points.clear();
        it->headLoose = false;
        return;
    }
    if (it->headLoose) points.pop_back();
    const float step = trail.minVertexDistance;
    // With a step of 0.5, a point 0.3 from the last laid one (0.09 < 0.25) is loose and replaced
    // next time; at 0.6 it stays.
    it->headLoose =
        !points.empty() && (position - points.back().position).SqrMagnitude() < step * step;
    points.push_back({position, now});
}

void TrailRecorder::Sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < trails_.size(); ++i) {
        if (!seen_[i]) continue;
        // Kept entries slide forward over dropped ones; the test avoids moving an entry onto
        // itself.
        if (kept != i) trails_[kept] = std::move(trails_[i]);
        ++kept;
    }
    trails_.resize(kept);
    seen_.assign(kept, false);
}

}  // namespace platform::gles
