#pragma once
// A capsule of total `height` (end cap to end cap) and `radius` along one local axis (0: x, 1: y,
// 2: z). A height below twice the radius gives a ball. The scale along the axis stretches the
// height; the larger of the other two scales the radius.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

  protected:
    [[nodiscard]] Fields ShapeFields() const override;
    [[nodiscard]] physics::Shape MakeWorldShape() const override;
};

}  // namespace engine
