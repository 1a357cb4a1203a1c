/*
 * Steers a camera over a group of targets once the frame's updates are done. Position and field of
 * view each work from a freshly computed bounding box. SmoothDamp carries its speed between frames
 * in velocity, while the field of view closes a share of its gap each frame. With no targets the
 * camera stays as it is.
 */
#include "game/presentation/camera/multiTargetCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Smoothing.h"

void multiTargetCamera::OnFirstFrame() {
    cam = GetComponent<engine::Camera>();
}

void multiTargetCamera::OnAfterFrame() {
    if (targets.empty()) return;
    Move();
    Zoom();
}

multiTargetCamera::Box multiTargetCamera::Bounds() const {
    // Starting from a real target, not from zero, keeps the origin out of the box; callers make
    // sure the list is not empty.
    const engine::Vec3 first = targets.front()->GetTransform().Position();
    Box box{first, first};
    for (const auto& t : targets) {
        const engine::Vec3 p = t->GetTransform().Position();
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

void multiTargetCamera::Move() {
    const Box box = Bounds();
    const engine::Vec3 centre = (box.min + box.max) * 0.5f;
    engine::Transform& t = GetTransform();
    t.SetPosition(engine::SmoothDamp(t.Position(), centre + offset, velocity, smoothTime,
                                     GetEngine().GetTime().DeltaTime()));
}

float multiTargetCamera::WantedFieldOfView() const {
    if (targets.empty()) return maxZoom;
    const Box box = Bounds();
    const float spread = box.max.x - box.min.x;
    // With the default values a spread of 25 gives 10 + 30 * 0.5 = 25, and from 50 on the cap
    // holds it at 40.
    return maxZoom + (minZoom - maxZoom) * std::min(spread / zoomLimiter, 1.0f);
}

void multiTargetCamera::Zoom() {
    // LerpUnclamped would overshoot on a frame longer than one second, so the step stops at 1.
    const float step = std::min(GetEngine().GetTime().DeltaTime(), 1.0f);
    cam->fieldOfView = engine::LerpUnclamped(cam->fieldOfView, WantedFieldOfView(), step);
}
