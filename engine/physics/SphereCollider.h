#pragma once
// A ball of `radius` around `center`; its object's largest scale axis scales the radius.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    [[nodiscard]] Fields ShapeFields() const override;
    [[nodiscard]] physics::Shape MakeWorldShape() const override;
};

}  // namespace engine
