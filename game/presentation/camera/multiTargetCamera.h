#pragma once
// Keeps a group of objects in view: after each frame's updates the camera glides toward the
// centre of their bounding box (plus an offset) and widens its field of view as they spread
// apart in x, from maxZoom when together to minZoom at zoomLimiter units apart and beyond.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

class multiTargetCamera : public engine::Component {
  public:
    // scene fields
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Vec3 offset{};
    float smoothTime = 0.5f;
    float minZoom = 40;
    float maxZoom = 10;
    float zoomLimiter = 50;

    // lifecycle
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    // The field of view the camera is heading for.
    [[nodiscard]] float WantedFieldOfView() const;

  private:
    struct Box {
        engine::Vec3 min, max;
    };
    [[nodiscard]] Box Bounds() const;
    void Move();
    void Zoom();

    engine::Vec3 velocity{};
    engine::Ref<engine::Camera> cam;
};
