#pragma once
// A flat box of `size` around the offset, scaled with its object (rotation is not followed).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size = {1, 1};

    [[nodiscard]] physics::Shape2D WorldShape() const override;
};

}  // namespace engine
