#pragma once
// A box volume of `size` around `center`, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 size = Vec3::One();

  protected:
    [[nodiscard]] Fields ShapeFields() const override;
    [[nodiscard]] physics::Shape MakeWorldShape() const override;
};

}  // namespace engine
