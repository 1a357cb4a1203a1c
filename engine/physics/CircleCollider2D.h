#pragma once
// A disc of `radius` around the offset; the larger of the object's x and y scales scales it.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    [[nodiscard]] physics::Shape2D WorldShape() const override;
};

}  // namespace engine
